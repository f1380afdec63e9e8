#pragma once
// The building pop-up: one building's interior, the services and furniture of the player's stock
// with the hearts each would give, the hearts bar with the rent, and the money. It flies in over
// the map from the building; the player drags items in, lifts, moves and turns pieces, switches
// floors, and either rents the building to the waiting client (the changes stay) or leaves with
// Exit (every change since the opening is undone). One pop-up lives per level, hidden between
// openings.

#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/twostagevalue.h"
#include "gui/widgets/basemenu.h"
#include "map/flyingitems.h"
#include "player/playerservices.h"

class cClient;
class cDynamicFurniture;
class cFxFlyingHeartsAmount;
class cPlayer;
class cTutorial;
class UIHeartsBar;
class UIInterior;
class UIServicePanel;

constexpr const char* POPUP_FILE = "data/popup/popup.ini";
constexpr const char* POPUP_NAME = "PopUp";
constexpr const char* POPUP_SQUARE_VALID = "FurnitureSquare_Valid";
constexpr const char* POPUP_SQUARE_INVALID = "FurnitureSquare_Invalid";
constexpr int POPUP_FLYING_AMOUNTS = 5;
constexpr int POPUP_CENTRE_X = 512;
constexpr int POPUP_CENTRE_Y = 384;
constexpr int POPUP_SOUND_X_MAX = 1024;
// Updates of 25 ms in a second: the drain is given per second.
constexpr float POPUP_TICKS_PER_SECOND = 40.0f;
constexpr int POPUP_DRAIN_TIP_MS = 1500;
constexpr int POPUP_DRAIN_TIP = 76;
constexpr int POPUP_HINT_BLINK_MS = 3650;
constexpr int POPUP_HINT_STAGE_MS = 500;
constexpr int POPUP_AMOUNT_RISE = 30;

// Zone ranks of a piece's footprint.
enum ePopUpRank : int { POPUP_RANK_BAD = 0, POPUP_RANK_NONE = 1, POPUP_RANK_GOOD = 2 };

class UIBuildingPopUp : public UIBaseMenu, public IObserver, public ISubject {
public:
    enum eFlyState : int { FLY_NONE = 0, FLY_OPEN = 1, FLY_IN = 2 };

    explicit UIBuildingPopUp(cPlayer* player);
    ~UIBuildingPopUp() override;
    UIBuildingPopUp(const UIBuildingPopUp&) = delete;
    UIBuildingPopUp& operator=(const UIBuildingPopUp&) = delete;

    void Init();
    void SetTutorial(cTutorial* tutorial) { mTutorial = tutorial; }
    // The level window's first call: the pop-up starts closed.
    void Prepare() { Close(); }
    // Opens with the player's money, flying in from the window's centre.
    void Open(cBuilding* building);
    void Open(int money, cBuilding* building, cPlayer* player, const sPoint& start);
    void SetClient(cClient* client);
    void Close();

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    // Never consumes.
    bool OnEvent(cEvent* event) override;

    cPlayer* GetPlayer() const { return mPlayer; }
    cTutorial* GetTutorial() const { return mTutorial; }
    cBuilding* GetBuilding() const { return mBuilding; }
    cClient* GetClient() const { return mClient; }
    UIInterior* GetInterior() const { return mInterior; }
    UIServicePanel* GetServicePanel() const { return mServicePanel; }
    UIHeartsBar* GetHeartsBar() const { return mHeartsBar; }
    // The building's furniture rent over its type's COST_MAX, never below 0.
    float FillRatio() const;

    // The moves of the player (buildingpopup_items.cpp).
    void PickItem(int service, int furniture, const sPoint& point, bool sound);
    void PlaceItem(int service, int furniture, const sPoint& point, bool preview);
    void UndoPreview();
    // True when the drag ends.
    bool DropItem(const sPoint& point, int service, int furniture);
    void TakeFromStock(int service, int furniture);
    void LiftFurniture(cDynamicFurniture* piece);
    void PutDownLifted(const sPoint& point);
    void RotateFurniture(cDynamicFurniture* piece, const sPoint& point);
    void ChangeFurnitureRank(cDynamicFurniture* piece, int oldRank, int newRank, const sPoint& point);
    void ShowHeartsGain(const sPoint& point, int amount, bool trail);
    void RefreshHeartsBar(bool immediate);
    void RollHeartsDeltas(int type);
    void RefreshButtonHearts();
    void MarkInstalledServices();
    void ClearDrag();
    void RestoreMementos();
    void OnFlyInFinished();

    bool mIsOpen = false;
    int mFlyState = FLY_NONE;
    int mMode = 0;
    int mItemsCount = 0;

    int mLevel = 0;
    int mMission = 0;
    int mGameMode = 0;
    int mMoney = 0;
    sFlyingSprite mFly;
    std::unique_ptr<sBuildingMemento> mBuildingMemento;
    std::unique_ptr<sPlayerServicesMemento> mStockMemento;
    std::vector<int> mFurnitureGroupDeltas;
    std::vector<int> mServiceGroupDeltas;
    std::vector<int> mServiceGroupPlaced;
    bool mDrainOn = false;
    float mDrainPerTick = 0.0f;
    float mFurnitureRentValue = 0.0f;
    int mDragService = 0;
    int mDragFurniture = 0;
    cAnimation* mDragAnim = nullptr;
    cDynamicFurniture* mDragPrototype = nullptr;
    bool mPreviewShown = false;
    int mPreviewDisplaced = 0;
    cDynamicFurniture* mLifted = nullptr;
    sPoint mLiftTile;
    int mLiftRank = -1;
    cAnimation* mSquareValid = nullptr;
    cAnimation* mSquareInvalid = nullptr;
    cTwoStageValue mHintBlink;
    cTimer mHintTimer;
    cFxFlyingHeartsAmount* mFlyingAmounts[POPUP_FLYING_AMOUNTS] = {};
    // The point of the last mouse move the pop-up saw.
    sPoint mPointer;

private:
    void OpenChildren(cBuilding* building);
    void StartDrain();
    void CloseChildren();
    void ResetHeartsBar();
    void SetMoney(int money);
    bool IsOnTarget(const sPoint& point, int service, int furniture) const;
    bool IsDragging() const { return mDragService != 0 || mDragFurniture != 0; }
    int FurnitureRentValue(int furniture) const;
    int ServiceRentValue(int service) const;
    int GroupDelta(const std::vector<int>& deltas, int group) const;
    void SetFurnitureRent(int rent);
    void SendItemEvent(int service, int furniture);
    void UnlockAlternatives(int service);
    void TakeButtonCount(int service, int furniture);
    void UpdateDrain();
    void UpdatePanelState();
    void UpdateHeartsBar();
    void OnLeftDown(const sPoint& point);
    void OnRightDown(const sPoint& point);
    void OnLeftUp(const sPoint& point);
    void UpdateHover(const sPoint& point);
    bool OnDeveloperKey(int key);
    void OnFloorCommand(UIWnd* sender);
    void OnRentCommand();
    void DrawOpen();
    void DrawDraggedItem(const sPoint& point);
    void DrawFootprint(const cDynamicFurniture* piece, const sPoint& point, bool valid);
    void DrawHeartsHint(const cDynamicFurniture* piece, const sPoint& point, int rank);
    void DrawServiceHint(const sPoint& point);

    cPlayer* mPlayer;
    cTutorial* mTutorial = nullptr;
    cBuilding* mBuilding = nullptr;
    cClient* mClient = nullptr;
    UIServicePanel* mServicePanel = nullptr;
    UIHeartsBar* mHeartsBar = nullptr;
    UIInterior* mInterior = nullptr;
};

// The interior's developer layout keys write into the data folder; when it cannot be written the
// deltas go to a copy in the per-user folder. The file written, empty when neither worked.
std::string saveFurnitureDeltas(cDynamicFurniture* piece, const char* typeSection);
