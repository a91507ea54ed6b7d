/*
 * Sends each account request to a replacement function if one is set, else to RpcLogic. The
 * members are tested one by one, so replacing only Redeem leaves the other two going to RpcLogic.
 */
#include "src/lobby/account/AccountCalls.h"

#include "src/net/RpcLogic.h"

void AccountCalls::ChangeNickname(const std::string& name) {
    if (auto& f = Current().ChangeNickname) return f(name);
    RpcLogic::Inst()->ChangeNickname(name);
}

void AccountCalls::Redeem(const std::string& code, RedeemDone done) {
    if (auto& f = Current().Redeem) return f(code, std::move(done));
    RpcLogic::Inst()->Redeem(code, std::move(done));
}

void AccountCalls::BuyBundle(int bundleId, int num, Done done) {
    if (auto& f = Current().BuyBundle) return f(bundleId, num, std::move(done));
    RpcLogic::Inst()->BuyBundle(bundleId, num, std::move(done));
}
