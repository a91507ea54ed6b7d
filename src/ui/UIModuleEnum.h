/*
 * Gives resource paths of panels one compile-time name each, so that code which opens, finds or
 * closes a panel passes the same text. The class holds no state and has no methods. A constant
 * goes in as the prefabName of UIManager's ShowUI, GetUI or the CloseUI overload that takes a
 * name, where it turns into a std::string. In every entry the text after the last slash, or the
 * whole text where there is no slash, equals the constant's name, so a rename has to touch both.
 */
#pragma once

// Resource paths of the panels. Every other subsystem opens panels by these (UIManager::ShowUI).
class UIModuleEnum {
public:
    // Prefab/Tutorial
    static constexpr const char* UITutorialPanel = "Prefab/Tutorial/UITutorialPanel";
    // These are pointers to characters, so == between two of them compares addresses, not text.
    // Turn one side into a std::string before comparing paths.
    static constexpr const char* UITutorialSimplePanel = "Prefab/Tutorial/UITutorialSimplePanel";
    // Prefab/GameUI/Panel
    static constexpr const char* GameStartPanel = "Prefab/GameUI/Panel/GameStartPanel";
    // A static constexpr data member is implicitly inline from C++17 on, so many sources can
    // include this header without a separate definition. The value is fixed at compile time, so
    // constructors of static objects can already use it.
    static constexpr const char* UIWinGiftInfoPanel = "Prefab/GameUI/Panel/UIWinGiftInfoPanel";
    static constexpr const char* UIGainStarPanel = "Prefab/GameUI/Panel/UIGainStarPanel";
    static constexpr const char* UISceneLoading = "Prefab/GameUI/Panel/UISceneLoading";
    // GameSettingView, UISettingShoot and GameSettingPanel have similar names but lie in three
    // other folders. Each is a resource of its own, so swapping one for another asks for a
    // different path.
    static constexpr const char* UISetting = "Prefab/GameUI/Panel/UISetting";
    static constexpr const char* UIChangeNamePanel = "Prefab/GameUI/Panel/UIChangeNamePanel";
    static constexpr const char* UIRewardPanel = "Prefab/GameUI/Panel/UIRewardPanel";
    static constexpr const char* UINewPropPanel = "Prefab/GameUI/Panel/UINewPropPanel";
    static constexpr const char* UIFollowGiftPanel = "Prefab/GameUI/Panel/UIFollowGiftPanel";
    static constexpr const char* UICdKeyGiftPanel = "Prefab/GameUI/Panel/UICdKeyGiftPanel";
    static constexpr const char* UIBuyLifePanel = "Prefab/GameUI/Panel/UIBuyLifePanel";
    static constexpr const char* UINetworkErrorPanel = "Prefab/GameUI/Panel/UINetworkErrorPanel";
    static constexpr const char* UIDataErrorPanel = "Prefab/GameUI/Panel/UIDataErrorPanel";
    // The compiler checks the constant's name but not the text in the quotes. A mistyped path
    // still builds and shows up only when the resource is looked up at run time.
    static constexpr const char* UIUserAgreementPanel = "Prefab/GameUI/Panel/UIUserAgreementPanel";
    // Prefab/GameUI/UILobby
    static constexpr const char* UIPreStory = "Prefab/GameUI/UILobby/UIPreStory";
    static constexpr const char* UILogin = "Prefab/GameUI/UILobby/UILogin";
    // Folder and object share a name here, so the segment occurs twice on purpose of the path.
    // Dropping one as a duplicate would name the folder and not the object in it. UIMyBedroom,
    // UIDiary, UIBookcase and UILoginReward have the same form.
    static constexpr const char* UILobby = "Prefab/GameUI/UILobby/UILobby";
    static constexpr const char* UIChapterRewardPanel = "Prefab/GameUI/UILobby/UIChapterRewardPanel";
    static constexpr const char* UIChapterUnlock = "Prefab/GameUI/UILobby/UIChapterUnlock";
    static constexpr const char* UIChapterPanel = "Prefab/GameUI/UILobby/UIChapterPanel";
    // This text is also the beginning of UIChapterDiaryPhoto's path, so a lookup has to compare
    // whole paths: a prefix test for this one would match both.
    static constexpr const char* UIChapterDiary = "Prefab/GameUI/UILobby/UIChapterDiary";
    static constexpr const char* UIGrandTaskStartPanel = "Prefab/GameUI/UILobby/UIGrandTaskStartPanel";
    static constexpr const char* UIGrandRewardPanel = "Prefab/GameUI/UILobby/UIGrandRewardPanel";
    static constexpr const char* UIChapterDiaryPhoto = "Prefab/GameUI/UILobby/UIChapterDiaryPhoto";
    // Prefab/GameUI/UIMyBedroom
    static constexpr const char* UIMyBedroom = "Prefab/GameUI/UIMyBedroom/UIMyBedroom";
    // Prefab/GameUI/UIDiary
    static constexpr const char* UIDiary = "Prefab/GameUI/UIDiary/UIDiary";
    // Prefab/GameUI/UIRole
    static constexpr const char* UIRoleList = "Prefab/GameUI/UIRole/UIRoleList";
    static constexpr const char* UIRoleFile = "Prefab/GameUI/UIRole/UIRoleFile";
    static constexpr const char* UIRoleItem = "Prefab/GameUI/UIRole/UIRoleItem";
    // Prefab/GameUI/UIBookcase
    static constexpr const char* UIBookcase = "Prefab/GameUI/UIBookcase/UIBookcase";
    static constexpr const char* UIBookcaseItem = "Prefab/GameUI/UIBookcase/UIBookcaseItem";
    // Prefab/GameUI/Dialog
    static constexpr const char* UIStoryPanel = "Prefab/GameUI/Dialog/UIStoryPanel";
    static constexpr const char* UIDialogPanel = "Prefab/GameUI/Dialog/UIDialogPanel";
    static constexpr const char* UISimpleChoosePanel = "Prefab/GameUI/Dialog/UISimpleChoosePanel";
    // Prefab/PlayUI/Panel
    static constexpr const char* GameFailPanel = "Prefab/PlayUI/Panel/GameFailPanel";
    static constexpr const char* GameQuitPanel = "Prefab/PlayUI/Panel/GameQuitPanel";
    static constexpr const char* UILevelMenu = "Prefab/PlayUI/Panel/UILevelMenu";
    static constexpr const char* GameSettingView = "Prefab/PlayUI/Panel/GameSettingView";
    static constexpr const char* GameWinPanel = "Prefab/PlayUI/Panel/GameWinPanel";
    static constexpr const char* GameTargetPanel = "Prefab/PlayUI/Panel/GameTargetPanel";
    static constexpr const char* AllGoalCompletePanel = "Prefab/PlayUI/Panel/AllGoalCompletePanel";
    static constexpr const char* GameBuyItemPanel = "Prefab/PlayUI/Panel/GameBuyItemPanel";
    // Prefab/UI
    static constexpr const char* UITest = "Prefab/UI/UITest";
    static constexpr const char* UIEmptyPanel = "Prefab/UI/UIEmptyPanel";
    static constexpr const char* UIHome = "Prefab/UI/UIHome";
    static constexpr const char* UITopBarShoot = "Prefab/UI/UITopBarShoot";
    // UIGameWin and UIGameFail are separate from GameWinPanel and GameFailPanel, which lie under
    // Prefab/PlayUI/Panel. A panel opened by one path has to be found and closed by that same
    // path, not by its near namesake.
    static constexpr const char* UIGameWin = "Prefab/UI/UIGameWin";
    static constexpr const char* UIGameFail = "Prefab/UI/UIGameFail";
    static constexpr const char* UIOperation = "Prefab/UI/UIOperation";
    static constexpr const char* UISettingShoot = "Prefab/UI/UISettingShoot";
    static constexpr const char* UIPauseShoot = "Prefab/UI/UIPauseShoot";
    static constexpr const char* UIGuide_AimAndTrigger = "Prefab/UI/UIGuide_AimAndTrigger";
    static constexpr const char* UITargetTip = "Prefab/UI/UITargetTip";
    static constexpr const char* CheastOpenTipPanel = "Prefab/UI/CheastOpenTipPanel";
    static constexpr const char* UIWheel = "Prefab/UI/UIWheel";
    static constexpr const char* GameRewardCardPanel = "Prefab/UI/GameRewardCardPanel";
    static constexpr const char* ContinueWinPanel = "Prefab/UI/ContinueWinPanel";
    static constexpr const char* UIGainGoodsPanel = "Prefab/UI/UIGainGoodsPanel";
    static constexpr const char* UIAnnouncement = "Prefab/UI/UIAnnouncement";
    static constexpr const char* UIGameLoading = "Prefab/UI/UIGameLoading";
    static constexpr const char* GameSalePromotionPanel = "Prefab/UI/GameSalePromotionPanel";
    static constexpr const char* GamePurchaseRewardPanel = "Prefab/UI/GamePurchaseRewardPanel";
    static constexpr const char* GameDailyTargetPanel = "Prefab/UI/GameDailyTargetPanel";
    // Prefab/UI/Task
    static constexpr const char* UITask = "Prefab/UI/Task/UITask";
    // Prefab/UI/Shop
    static constexpr const char* UIShop = "Prefab/UI/Shop/UIShop";
    // Prefab/UI/UIInventory
    static constexpr const char* UIGoodsInfo = "Prefab/UI/UIInventory/UIGoodsInfo";
    static constexpr const char* UIGetMoreGoodsPanel = "Prefab/UI/UIInventory/UIGetMoreGoodsPanel";
    // Prefab/UI/UILoginReward
    static constexpr const char* UILoginReward = "Prefab/UI/UILoginReward/UILoginReward";
    // Prefab/UI/PersonalStarRank
    static constexpr const char* UIPersonalStarRaceInvitePanel =
        "Prefab/UI/PersonalStarRank/UIPersonalStarRaceInvitePanel";
    // A path has to stay one unbroken literal. Where it is too long for the line, the whole
    // literal moves to the next one, which keeps it searchable as text.
    static constexpr const char* UIPersonalStarRacePanel =
        "Prefab/UI/PersonalStarRank/UIPersonalStarRacePanel";
    // Match3Submodule/Export/publicPanel
    static constexpr const char* GameTasPanel = "Match3Submodule/Export/publicPanel/GameTasPanel";
    // The paths of this group, down to ExitGame, do not start with "Prefab/". Code that recognises
    // a panel path by that prefix would miss them.
    static constexpr const char* GameLanguagePanel = "Match3Submodule/Export/publicPanel/GameLanguagePanel";
    static constexpr const char* RateUsPanel = "Match3Submodule/Export/publicPanel/RateUsPanel";
    static constexpr const char* GameRetryPanel = "Match3Submodule/Export/publicPanel/GameRetryPanel";
    static constexpr const char* GameLifePanel = "Match3Submodule/Export/publicPanel/GameLifePanel";
    static constexpr const char* GameLifeSimplePanel =
        "Match3Submodule/Export/publicPanel/GameLifeSimplePanel";
    static constexpr const char* GameGiveBoosterPanel =
        "Match3Submodule/Export/publicPanel/GameGiveBoosterPanel";
    static constexpr const char* GameNoWifiTipPanel = "Match3Submodule/Export/publicPanel/GameNoWifiTipPanel";
    static constexpr const char* GameSettingPanel = "Match3Submodule/Export/publicPanel/GameSettingPanel";
    static constexpr const char* ExitGame = "Match3Submodule/Export/publicPanel/ExitGame";
    // A bare name with no folder, unlike the entries above. Code that cuts a path at its last
    // slash finds none here: rfind returns npos, npos + 1 wraps to 0, and substr(0) still yields
    // the full name.
    static constexpr const char* UICommonTipWithTitle = "UICommonTipWithTitle";
};
