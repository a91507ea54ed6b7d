/*
 * Supplies the texts under which listeners are filed and events raised on the string-keyed bus.
 * Sender and listener share nothing but this text, so both should take it from the same constant.
 * The values are compile-time pointers to literals that live for the whole program, so they can be
 * passed as string views or kept without copying.
 */
#pragma once

// The names of the application events on the string-keyed bus. Each text is the constant's own
// name, except the two whose texts differ (OnLevelWin, DestroyAllUI).
class EventKey {
public:
    // The spelling of a text is part of the key: a change on one side only, even of a single
    // letter, separates the raiser from its listeners without a compile error.
    static constexpr const char* ApplicationQuit = "ApplicationQuit";
    static constexpr const char* BoosterChange = "BoosterChange";
    // From here to BuyBoosterSuccess each name also exists as a value of EventManagerType. The two
    // buses keep separate registrations: firing the enum value through EventManager runs only the
    // handlers in its own map, not the listeners filed under the text here.
    static constexpr const char* BubbleFishDie = "BubbleFishDie";
    static constexpr const char* MoveCountChange = "MoveCountChange";
    static constexpr const char* LevelBonus = "LevelBonus";
    static constexpr const char* LevelBonusStep = "LevelBonusStep";
    static constexpr const char* BoosterOver = "BoosterOver";
    static constexpr const char* BoosterSelected = "BoosterSelected";
    static constexpr const char* BoosterLaunch = "BoosterLaunch";
    static constexpr const char* BoosterCancle = "BoosterCancle";
    static constexpr const char* BoosterFailed = "BoosterFailed";
    static constexpr const char* BuyBoosterSuccess = "BuyBoosterSuccess";
    static constexpr const char* OnActivityItemsUpdate = "OnActivityItemsUpdate";
    // The text differs from the constant, so a listener added with the literal "OnLevelWin" is not
    // filed under this key. Use the constant on both sides.
    static constexpr const char* OnLevelWin = "OnActivityLevelWin";
    static constexpr const char* DictionaryCellEventKey = "DictionaryCellEventKey";
    static constexpr const char* UIMainViewShowEnd = "UIMainViewShowEnd";
    static constexpr const char* SceneBeginLoading = "SceneBeginLoading";
    static constexpr const char* SceneFinishedLoading = "SceneFinishedLoading";
    static constexpr const char* SceneUnload = "SceneUnload";
    static constexpr const char* UIShowBegine = "UIShowBegine";
    static constexpr const char* UIShowEnd = "UIShowEnd";
    static constexpr const char* UICustomShowEnd = "UICustomShowEnd";
    static constexpr const char* UICustomHideEnd = "UICustomHideEnd";
    static constexpr const char* UIHideBegine = "UIHideBegine";
    static constexpr const char* UIHideEnd = "UIHideEnd";
    // Here the words are in another order: the key is "UIDestroyAll", which is also what to look
    // for in listener listings.
    static constexpr const char* DestroyAllUI = "UIDestroyAll";
    static constexpr const char* HideAllUI = "HideAllUI";
    static constexpr const char* HeartBeat = "HeartBeat";
    static constexpr const char* FinishGameInit = "FinishGameInit";
    static constexpr const char* StorageInit = "StorageInit";
    static constexpr const char* CutsceneStart = "CutsceneStart";
    static constexpr const char* CutsceneEnd = "CutsceneEnd";
    static constexpr const char* TaskFinished = "TaskFinished";
    static constexpr const char* TaskBuilding = "TaskBuilding";
    static constexpr const char* LockGameScreen = "LockGameScreen";
    static constexpr const char* SessionExpiredOrEmpty = "SessionExpiredOrEmpty";
    static constexpr const char* FB_Bind_Fail = "FB_Bind_Fail";
    static constexpr const char* FB_Bind_Sucess = "FB_Bind_Sucess";
    static constexpr const char* AssetBundleGroupLoadSucess = "AssetBundleGroupLoadSucess";
    static constexpr const char* QuietLoadMustSucess = "QuietLoadMustSucess";
    static constexpr const char* QuietLoadPreSucess = "QuietLoadPreSucess";
    static constexpr const char* QuietLoadAllSucess = "QuietLoadAllSucess";
    static constexpr const char* QuietLoadStatusChanged = "QuietLoadStatusChanged";
    static constexpr const char* OnUnReadMailNumChange = "OnUnReadMailNumChange";
    static constexpr const char* OnSkinShopDataChange = "OnSkinShopDataChange";
    static constexpr const char* OnPurchaseResult = "OnPurchaseResult";
};
