/*
 * Maps accounts, sessions, answered calls and used codes onto four SQLite tables, preparing a
 * fresh statement in each method and holding no state beyond the database reference. Both account
 * lookups hand their statement to one shared reader, which turns the row into an Account and
 * parses its state document. No method opens a transaction, so a sequence such as create then
 * save, or find a call then store it, is atomic only inside the caller's. A session key is looked
 * up first, then touched to keep it alive.
 */
#include "server/AccountStore.h"

namespace Server {

AccountStore::AccountStore(Database& db) : m_db(db) {
    // Runs at each construction; IF NOT EXISTS keeps tables that are already there, so a column
    // changed here does not reach an existing database.
    m_db.Exec(R"sql(
        CREATE TABLE IF NOT EXISTS accounts (
            uid INTEGER PRIMARY KEY AUTOINCREMENT,
            sk TEXT NOT NULL UNIQUE,
            state TEXT NOT NULL,
            max_st INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS sessions (
            uk TEXT PRIMARY KEY,
            uid INTEGER NOT NULL REFERENCES accounts(uid),
            last_used INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS sessions_of_account ON sessions (uid);
        CREATE TABLE IF NOT EXISTS calls (
            uid INTEGER NOT NULL,
            st INTEGER NOT NULL,
            request TEXT NOT NULL,
            reply TEXT NOT NULL,
            PRIMARY KEY (uid, st));
        CREATE TABLE IF NOT EXISTS redeemed (
            uid INTEGER NOT NULL,
            code TEXT NOT NULL,
            PRIMARY KEY (uid, code));
    )sql");
    // Account ids start above the small numbers so that a stray 0 or 1 is never somebody's id.
    Statement seq(m_db, "SELECT COUNT(*) FROM sqlite_sequence WHERE name = 'accounts'");
    // The sequence row is missing only before the first account, so a restart leaves the counter
    // alone. AUTOINCREMENT hands out the number after the stored one: the first uid is 100001.
    if (seq.Step() && seq.Int(0) == 0)
        m_db.Exec("INSERT INTO sqlite_sequence (name, seq) VALUES ('accounts', 100000)");
}

// Both callers must select uid, sk, state, max_st in this order, since columns are read by
// position, counted from 0 while binds count from 1.
std::optional<Account> AccountStore::ReadAccount(Statement& statement) {
    if (!statement.Step()) return std::nullopt;
    Account account;
    account.Uid = statement.Int(0);
    account.Sk = statement.Text(1);
    auto parsed = Engine::ParseJson(statement.Text(2));
    // Unreadable state throws instead of returning nothing, so a damaged account is not mistaken
    // for an unregistered one.
    if (!parsed)
        throw DatabaseError("stored state of account " + std::to_string(account.Uid) + " does not parse");
    account.State = std::move(parsed.Value);
    account.MaxSt = statement.Int(3);
    return account;
}

std::optional<Account> AccountStore::FindBySk(const std::string& sk) {
    Statement statement(m_db, "SELECT uid, sk, state, max_st FROM accounts WHERE sk = ?");
    statement.Bind(1, sk);
    return ReadAccount(statement);
}

std::optional<Account> AccountStore::FindByUid(int64_t uid) {
    Statement statement(m_db, "SELECT uid, sk, state, max_st FROM accounts WHERE uid = ?");
    statement.Bind(1, uid);
    return ReadAccount(statement);
}

// max_st starts at its default 0. The UNIQUE sk refuses a second account for one identity, so
// callers look it up first.
int64_t AccountStore::Create(const std::string& sk, const Engine::Json& state) {
    Statement statement(m_db, "INSERT INTO accounts (sk, state) VALUES (?, ?)");
    statement.Bind(1, sk).Bind(2, Engine::DumpJson(state)).Run();
    return m_db.LastInsertId();
}

// Replaces the whole document, so callers pass the complete state, not a change to it.
void AccountStore::SaveState(int64_t uid, const Engine::Json& state) {
    Statement statement(m_db, "UPDATE accounts SET state = ? WHERE uid = ?");
    statement.Bind(1, Engine::DumpJson(state)).Bind(2, uid).Run();
}

void AccountStore::RaiseMaxSt(int64_t uid, int64_t st) {
    // MAX keeps the number from falling: with 2000 stored, a call under 50 leaves 2000.
    Statement statement(m_db, "UPDATE accounts SET max_st = MAX(max_st, ?) WHERE uid = ?");
    statement.Bind(1, st).Bind(2, uid).Run();
}

void AccountStore::CreateSession(const std::string& uk, int64_t uid, int64_t now, int64_t maxIdle) {
    Statement prune(m_db, "DELETE FROM sessions WHERE uid = ? AND last_used < ?");
    // With now 1000000 and maxIdle 864000, rows last used before 136000 go. One used at exactly
    // 136000 stays, which matches the check in SessionUid.
    prune.Bind(1, uid).Bind(2, now - maxIdle).Run();
    Statement statement(m_db, "INSERT INTO sessions (uk, uid, last_used) VALUES (?, ?, ?)");
    statement.Bind(1, uk).Bind(2, uid).Bind(3, now).Run();
}

std::optional<int64_t> AccountStore::SessionUid(const std::string& uk, int64_t now, int64_t maxIdle) {
    Statement statement(m_db, "SELECT uid, last_used FROM sessions WHERE uk = ?");
    statement.Bind(1, uk);
    if (!statement.Step()) return std::nullopt;
    // Stale and unknown keys give the same empty result. The row is neither deleted nor refreshed
    // here.
    if (now - statement.Int(1) > maxIdle) return std::nullopt;
    return statement.Int(0);
}

void AccountStore::TouchSession(const std::string& uk, int64_t now) {
    Statement statement(m_db, "UPDATE sessions SET last_used = ? WHERE uk = ?");
    statement.Bind(1, now).Bind(2, uk).Run();
}

std::optional<AccountStore::StoredCall> AccountStore::FindCall(int64_t uid, int64_t st) {
    Statement statement(m_db, "SELECT request, reply FROM calls WHERE uid = ? AND st = ?");
    statement.Bind(1, uid).Bind(2, st);
    if (!statement.Step()) return std::nullopt;
    // The request comes back with the reply so that the caller can tell a repeat from a new call
    // under a reused number.
    return StoredCall{statement.Text(0), statement.Text(1)};
}

void AccountStore::StoreCall(int64_t uid, int64_t st, const std::string& request, const std::string& reply) {
    Statement store(m_db, "INSERT OR REPLACE INTO calls (uid, st, request, reply) VALUES (?, ?, ?, ?)");
    store.Bind(1, uid).Bind(2, st).Bind(3, request).Bind(4, reply).Run();
    // The client re-sends only its last unanswered calls; a window far behind the newest is never asked for.
    Statement prune(m_db, "DELETE FROM calls WHERE uid = ? AND st < ?");
    // Counts back from the call just stored: after st 2000, numbers below 976 go and 976 stays.
    prune.Bind(1, uid).Bind(2, st - kReplayWindow).Run();
}

bool AccountStore::CodeUsed(int64_t uid, const std::string& code) {
    Statement statement(m_db, "SELECT 1 FROM redeemed WHERE uid = ? AND code = ?");
    statement.Bind(1, uid).Bind(2, code);
    return statement.Step();
}

void AccountStore::MarkCodeUsed(int64_t uid, const std::string& code) {
    // The pair is the primary key, so marking a code twice leaves one row and raises no conflict.
    Statement statement(m_db, "INSERT OR IGNORE INTO redeemed (uid, code) VALUES (?, ?)");
    statement.Bind(1, uid).Bind(2, code).Run();
}

void AccountStore::ForgetCodes(int64_t uid) {
    Statement statement(m_db, "DELETE FROM redeemed WHERE uid = ?");
    statement.Bind(1, uid).Run();
}

} // namespace Server
