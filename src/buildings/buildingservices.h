#pragma once
// The small pieces a building shows for its services (an awning, a dish, a sign), placed by hand
// per building type in its services INI: section <service's INI section><1..10> with x, y,
// upgradeX, upgradeY, depth, centerY, anim, upgradeAnim and, in the first, isCumulative. Newly
// installed pieces blink for a while; all are drawn at the window's supply opacity.

#include <deque>
#include <string>

#include "framework/animation.h"
#include "framework/timer.h"
#include "framework/twostagevalue.h"
#include "map/mapobject.h"

class cBuildingServicesGfx {
public:
    static constexpr int PIECES_MAX = 10;       // sections per service
    static constexpr int HIGHLIGHT_TIME = 4500;
    static constexpr int BLINK_TIME = 500;      // each half of the blink

    // Draw styles of a piece.
    static constexpr uint32_t STYLE_PLAIN = 0x1E010204;
    static constexpr uint32_t STYLE_WHITE = 0x1E010702;
    static constexpr uint32_t STYLE_MODULATED = 0x1E010404;

    struct sService : public cMapObject {
        sService() = default;
        // The copy's animation starts again from 0.
        sService(const sService& other);
        sService& operator=(const sService& other);
        ~sService() override = default;

        void SetPos(const sPoint& pos) override;
        // A highlighted piece: once white, then again at the blink alpha; else once at the window alpha.
        void Draw(const sPoint& screen) override;
        // Plays the animation forward to its end, then backward, and so on.
        int Update(int ms) override;

        sPoint mCenter;   // the point of the picture that sits on mPos
        sPoint mIniPos;   // the position the INI gives, relative to the origin
        int mDepth = 0;
        int mService = 0;
        cAnimation mAnim;
        bool mIsHighlight = false;
        bool mIsUpgrade = false;  // placed by its upgrade position
        std::string mSectionDBG; // the INI section it came from
        int mBlinkAlpha = 255;
        int mAlpha = 255;

    private:
        void DrawStyled(const sPoint& screen, uint32_t style, int alpha);
    };

    cBuildingServicesGfx() = default;
    cBuildingServicesGfx(const cBuildingServicesGfx&) = delete;
    cBuildingServicesGfx& operator=(const cBuildingServicesGfx&) = delete;

    // Appends the service's pieces; a service that is not cumulative first takes away the pieces of
    // every service of its provider. Nothing for an empty INI name.
    void AddService(int service, const char* ini, bool upgradeMode, int time, bool highlight);
    // One piece from a section; false (nothing in piece) when the section has no animation.
    bool LoadPiece(const char* strINI, const char* section, bool upgradeMode, int time, sService& piece);
    void RemoveService(int service);
    void RemoveProviderServices(int service);
    void Update(int dt);

    // The window's position: every piece moves with it.
    void SetOrigin(const sPoint& origin);
    void SetPos(const sPoint& pos) { SetOrigin(pos); }
    // The window's supply opacity, 0..255.
    void SetAlpha(int alpha) { mAlpha = alpha; }
    // A hidden plot hands out no pieces.
    void SetHidden(bool hidden) { mIsHidden = hidden; }

    // Placement tools, only while the developer flags map_MoveService or map_MoveBuilding are on.
    void MovePiece(int index, int dx, int dy);
    // Writes every piece's position back into the services INI (never into a packed file), under
    // the keys of the mode it was placed in.
    void SavePositions();

    // Null past the end or while the plot is hidden.
    sService* GetPiece(int index);
    int GetPiecesCount() const { return int(mServices.size()); }
    const std::string& GetIniName() const { return mIni; }
    bool IsUpgradeMode() const { return mIsUpgradeMode; }
    bool IsBlinking() const { return mIsBlinking; }
    int GetAlpha() const { return mAlpha; }

private:
    static bool IsPlacementOn();
    void StartHighlight();
    int BlinkAlpha() const;

    // A deque: appending keeps the pieces already there (and their animations) in place.
    std::deque<sService> mServices;
    sPoint mOrigin;
    bool mIsUpgradeMode = false;
    cTwoStageValue mBlink;
    bool mIsBlinking = false;
    cTimer mHighlight;
    int mAlpha = 255;
    bool mIsHidden = false;
    std::string mIni;
};
