/*
 * Stands in for the HTTP transport without any network. Send counts and queues a call, Pump later
 * answers everything queued with status 200 and a body built from the request's method. Nothing is
 * answered inside Send itself.
 */
#include "FakeGateway.h"

#include <algorithm>

#include "engine/io/Json.h"

namespace Sim {

namespace {

// Looks in "body", then "header", then the top level, and takes the first string found. Text that
// is not a JSON object gives an empty name.
std::string MethodOf(const std::string& requestBody) {
    Engine::JsonParseResult parsed = Engine::ParseJson(requestBody);
    if (!parsed || !parsed.Value.is_object()) return {};
    const Engine::Json& root = parsed.Value;
    for (const char* holder : {"body", "header"}) {
        auto part = root.find(holder);
        if (part == root.end() || !part->is_object()) continue;
        auto method = part->find("method");
        if (method != part->end() && method->is_string()) return method->get<std::string>();
    }
    auto method = root.find("method");
    return method != root.end() && method->is_string() ? method->get<std::string>() : std::string();
}

} // namespace

std::string FakeGateway::ReplyTo(const std::string& requestBody) {
    Engine::Json body = Engine::Json::object();
    const std::string method = MethodOf(requestBody);
    body["method"] = method;
    // A level's start and pass answer with the player's lives, as the backend does: a full stock.
    if (method == "startLevel" || method == "passLevel") {
        body["life"] = kLives;
        body["lifeUpdateTime"] = 0;
    }
    // The double braces make an object; a single pair would make the array ["errCode", 0].
    return Engine::DumpJson(Engine::Json{{"header", {{"errCode", 0}}}, {"body", body}});
}

uint64_t FakeGateway::Send(Engine::HttpRequest request, Done done, Progress) {
    // Counted before the body is moved away below. A call cancelled later stays in the count.
    ++m_methods[MethodOf(request.body)];
    // Ids start at 1, so 0 is not handed out.
    m_waiting.push_back(Waiting{++m_lastId, std::move(request.body), std::move(done)});
    return m_lastId;
}

void FakeGateway::Cancel(uint64_t id) {
    std::erase_if(m_waiting, [id](const Waiting& w) { return w.id == id; });
}

void FakeGateway::Pump() {
    std::deque<Waiting> now;
    // Takes the queue away first, so a handler that sends again does not alter the deque being
    // walked.
    now.swap(m_waiting);
    for (Waiting& call : now) {
        Engine::HttpResponse response;
        response.status = 200;
        response.body = ReplyTo(call.body);
        if (call.done) call.done(response);
    }
}

} // namespace Sim
