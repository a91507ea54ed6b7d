#pragma once

namespace Server {

// The "errCode" values of a refused call. 108 and 110 mean what the client acts on (108 deletes its
// registration, 110 its session); every other refusal has its own code so the client only reports it.
enum class ServerError : int {
    Ok = 0,
    BadRequest = 400,      // not JSON, no header or body, a member of the wrong type
    UnknownMethod = 404,   // no such call
    MissingMember = 422,   // a member the call needs is absent
    Internal = 500,        // the database failed; nothing was applied
    WrongIdentity = 108,   // login: "sk" is not the identity the uid registered with
    InvalidSession = 110,  // "uk" unknown or stale
    NoLives = 1001,        // startLevel at 0 lives
    NotEnoughCoins = 1002, // a purchase the coins cannot pay
    NotEnoughStars = 1003, // a task the stars cannot pay
    WrongState = 1004,     // a chapter or task action that does not fit the chapter's state
    UnknownItem = 1005,    // a bundle, chapter, task or level that is not in the tables
    NotAllowed = 1006,     // a debug call on a server not started with --debug
    BadValue = 1007,       // a value outside what the call accepts
};

} // namespace Server
