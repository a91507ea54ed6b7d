#pragma once
#include <functional>
#include <string>

#include "src/storage/RewardLogic.h"

// The remote calls of the account panels. They go to the remote-call catalogue unless a test sets
// its own, which keeps the callbacks to answer them when it likes.
class AccountCalls {
public:
    using Done = std::function<void()>;
    using RedeemDone = std::function<void(const std::string& message, const RewardLogic::Rewards& rewards)>;

    struct Calls {
        std::function<void(const std::string& name)> ChangeNickname;
        std::function<void(const std::string& code, RedeemDone done)> Redeem;
        std::function<void(int bundleId, int num, Done done)> BuyBundle;
    };

    static void ChangeNickname(const std::string& name);
    static void Redeem(const std::string& code, RedeemDone done);
    static void BuyBundle(int bundleId, int num, Done done);

    // Empty members go to the catalogue.
    static void Set(Calls calls) { Current() = std::move(calls); }

private:
    static Calls& Current() {
        static Calls calls;
        return calls;
    }
};
