#pragma once
#include <cstdint>

// The error codes the gateway's replies carry in "errCode", and the one the client adds for a reply
// it could not apply.
struct RpcResponseCode {
    static constexpr int32_t Ok = 200;
    // The session key is no longer valid: the session is deleted and the next start logs in.
    static constexpr int32_t InvalidSk = 110;
    // The registration does not match: the data-error panel also deletes the registration record.
    static constexpr int32_t InvalidRegistration = 108;
    // Not a server code: the reply arrived but the game could not apply it (a reply handler failed).
    static constexpr int32_t ReplyNotApplied = -1;
};
