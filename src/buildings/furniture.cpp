/*
 * Loads furniture pieces from ini sections, draws them, and turns and hit-tests them. A fixed
 * piece adds one sprite, which it must release, to the shared tile, footprint and centre; a
 * movable piece also reads a type section from a second file with animations, sizes and offsets
 * for each orientation. The orientation is the state that ties a movable piece together:
 * SetOrientation picks its size and centre, and the animation, button and offset lookups index by
 * it. Both kinds draw at the given position minus their centre. The rotate button keeps its own
 * screen position, so UpdateButtonPos has to run after a move or a turn.
 */
#include "buildings/furniture.h"

#include <cstdio>
#include <cstring>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uibuttonie.h"
#include "framework/animationmanager.h"
#include "framework/graphhelpers.h"
#include "framework/types.h"
#include "tables/balance.h"

namespace {

constexpr uint32_t PREVIEW_STYLE = 0x1E010203;
constexpr uint32_t PREVIEW_STYLE_ALPHA = 0x1E010204;

// Rows are layers and columns follow eFurnitureOrientation, so the order must match the enum. The
// animation slot is column + 4 * row: "leftDown2" is row 1, column 2, slot 6.
const char* const kLayerKeys[FURNITURE_LAYERS][FURNITURE_ORIENTATIONS] = {
    {"leftUp", "rightUp", "leftDown", "rightDown"},
    {"leftUp2", "rightUp2", "leftDown2", "rightDown2"},
};

sPoint minus(const sPoint& a, const sPoint& b) { return sPoint{a.x - b.x, a.y - b.y}; }

} // namespace

void cFurniture::Draw(const sPoint&, int, int)
{
}

void cFurniture::LoadINI(const char* file, const char* section)
{
    // ASSERT hands its condition back, so a bad section is reported and the piece keeps its
    // earlier values.
    if (!ASSERT(section != 0) || !ASSERT(section[ 0 ] != '\0'))
        return;
    // Kept because the layout tool writes the piece's position back under this section name.
    mSection = section;
    mTile = {iniGetInt(file, section, "x"), iniGetInt(file, section, "y")};
    mSize = {iniGetInt(file, section, "sizeX"), iniGetInt(file, section, "sizeY")};
    mCenter = {iniGetInt(file, section, "centerX"), iniGetInt(file, section, "centerY")};
    mDepth = iniGetInt(file, section, "depth");
    mIsMask = iniGetInt(file, section, "isMask") != 0;
}

void cFurniture::Reset()
{
    mSection.clear();
}

// ---- Static pieces ----

cStaticFurniture::~cStaticFurniture()
{
    if (mSprite)
        grReleaseSprite(mSprite);
}

void cStaticFurniture::LoadINI(const char* file, const char* section)
{
    cFurniture::LoadINI(file, section);
    // The base call returns only from itself on a bad section, so the test is repeated here before
    // the section is used.
    if (!section || section[0] == '\0')
        return;
    const std::string sprite = iniGetString(file, section, "ignore");
    mIsDoor = iniGetInt(file, section, "isDoor") != 0;
    // A piece loaded a second time gives up its old sprite first; otherwise that reference would
    // be lost.
    if (mSprite)
        grReleaseSprite(mSprite);
    mSprite = grLoadSprite(sprite.c_str());
}

void cStaticFurniture::Reset()
{
    cFurniture::Reset();
    mIsDoor = false;
    if (mSprite)
        grReleaseSprite(mSprite);
    // Null after the release, so that neither the destructor nor the next LoadINI releases the
    // sprite again.
    mSprite = nullptr;
}

void cStaticFurniture::Draw(const sPoint& pos, int layer, int)
{
    if (layer != 0 || !mIsShown || !mSprite)
        return;
    const sPoint at = minus(pos, mCenter);
    if (!mIsTransparent) {
        grDrawSprite(at.x, at.y, mSprite, 0);
        return;
    }
    // The balance value is clamped to one byte, since it is shifted into the top byte of the
    // colour: 300 becomes 255 and -5 becomes 0. An alpha of 128 over white gives 0x80FFFFFF.
    int alpha = GetBalanceInt("interior", "previewAlpha");
    alpha = alpha >= 256 ? 255 : (alpha < 0 ? 0 : alpha);
    const uint32_t colour = (uint32_t(alpha) << 24) | 0x00FFFFFFu;
    const uint32_t style = grSpriteHasAlpha(mSprite) ? PREVIEW_STYLE_ALPHA : PREVIEW_STYLE;
    grDrawColor(style, at.x, at.y, mSprite->mWidth, mSprite->mHeight, mSprite, 0, 0, mSprite->mWidth,
                mSprite->mHeight, colour, 0);
}

bool cStaticFurniture::IsUnderPoint(const sPoint& pos, const sPoint& point) const
{
    // Asking a piece that is no door is reported and answers false. The edges do not count: a
    // sprite 10 wide drawn at x 100 takes 101 to 109.
    if (!ASSERT(mIsDoor) || !mSprite)
        return false;
    const sPoint lt = minus(pos, mCenter);
    return lt.x < point.x && point.x < lt.x + mSprite->mWidth && lt.y < point.y && point.y < lt.y + mSprite->mHeight;
}

// ---- Movable pieces ----

cDynamicFurniture::cDynamicFurniture(int furniture) : mId(furniture)
{
    ASSERT(isFurnitureDBG( furniture ));
    CreateButton();
}

// The button is not copied, because each piece deletes its own in the destructor and a shared one
// would be deleted twice.
cDynamicFurniture::cDynamicFurniture(const cDynamicFurniture& other)
    : cFurniture(other), mSizeOdd(other.mSizeOdd), mSizeEven(other.mSizeEven), mHeight(other.mHeight),
      mId(other.mId), mOrientation(other.mOrientation), mCanRotate(other.mCanRotate), mTypesIni(other.mTypesIni)
{
    for (int o = 0; o < FURNITURE_ORIENTATIONS; ++o) {
        mCenterDelta[o] = other.mCenterDelta[o];
        mRotateDelta[o] = other.mRotateDelta[o];
        mHeartsDelta[o] = other.mHeartsDelta[o];
    }
    for (int i = 0; i < FURNITURE_ORIENTATIONS * FURNITURE_LAYERS; ++i)
        mAnims[i] = other.mAnims[i];
    // Must follow the copying of the centre deltas, from which it works out the size and centre
    // again.
    SetOrientation(mOrientation);
    CreateButton();
}

cDynamicFurniture::~cDynamicFurniture()
{
    delete mButton;
}

void cDynamicFurniture::CreateButton()
{
    mButton = new UIWndButtonIE;
    mButton->Load(FURNITURE_BUTTON_INI, "Button");
    mButton->mHidden = true;
}

// Layer 0 needs a name for each orientation and a missing one is reported; layer 1 is optional and
// skipped silently. A slot without an animation keeps what it held.
void cDynamicFurniture::LoadAnims(const char* typeSection)
{
    for (int layer = 0; layer < FURNITURE_LAYERS; ++layer)
        for (int o = 0; o < FURNITURE_ORIENTATIONS; ++o) {
            const std::string name = iniGetString(mTypesIni.c_str(), typeSection, kLayerKeys[layer][o]);
            const char* sprite = name.c_str();
            if (layer == 0 && (!ASSERT(sprite != 0) || !ASSERT(sprite[ 0 ] != '\0')))
                continue;
            if (name.empty())
                continue;
            // Assigned by value, so the style that Draw sets stays with this piece.
            if (const cAnimation* anim = getAnimation(sprite))
                mAnims[o + FURNITURE_ORIENTATIONS * layer] = *anim;
        }
}

// An orientation given no delta takes another's: 1 and 2 take 0's, 3 takes 1's.
void cDynamicFurniture::LoadDeltas(const char* typeSection, const char* keyX, const char* keyY, sPoint* deltas,
                                   bool fill)
{
    for (int o = 0; o < FURNITURE_ORIENTATIONS; ++o) {
        char kx[32], ky[32];
        std::snprintf(kx, sizeof kx, "%s%d", keyX, o);
        std::snprintf(ky, sizeof ky, "%s%d", keyY, o);
        deltas[o] = {iniGetInt(mTypesIni.c_str(), typeSection, kx), iniGetInt(mTypesIni.c_str(), typeSection, ky)};
    }
    // Rotate deltas are loaded without filling, so an orientation with no keys keeps a zero
    // offset.
    if (!fill)
        return;
    // A zero point stands for "not given", so an explicit 0,0 is replaced too. Going upwards
    // matters: with only orientation 0 set to (5,7), 1 takes it first and 3 then takes it from 1.
    const sPoint none{};
    const int from[FURNITURE_ORIENTATIONS] = {0, 0, 0, 1};
    for (int o = 1; o < FURNITURE_ORIENTATIONS; ++o)
        if (deltas[o] == none)
            deltas[o] = deltas[from[o]];
}

void cDynamicFurniture::LoadINI(const char* strINI, const char* section)
{
    if (!ASSERT(strINI != 0) || !ASSERT(strINI[ 0 ] != '\0') || !ASSERT(section != 0) ||
        !ASSERT(section[ 0 ] != '\0'))
        return;
    cFurniture::LoadINI(strINI, section);
    ASSERT(strlen( section ) < FURNITURE_TYPE_SECTION_MAX);
    const std::string type = iniGetString(strINI, section, "type");
    const char* typeSection = type.c_str();
    if (!ASSERT(typeSection[ 0 ] != '\0'))
        return;
    LoadAnims(typeSection);
    int orientation = iniGetInt(strINI, section, "orientation");
    // Too large a value, such as 5, is reported, a negative one is not; both become 0.
    if (!ASSERT(orientation < 4) || orientation < 0)
        orientation = FURNITURE_LEFT_UP;
    mSizeOdd = {iniGetInt(mTypesIni.c_str(), typeSection, "sizeX"), iniGetInt(mTypesIni.c_str(), typeSection, "sizeY")};
    mSizeEven = {iniGetInt(mTypesIni.c_str(), typeSection, "size2X"),
                 iniGetInt(mTypesIni.c_str(), typeSection, "size2Y")};
    // Only x is tested: a type without "size2X" uses its first size in all four orientations.
    if (mSizeEven.x == 0)
        mSizeEven = mSizeOdd;
    LoadDeltas(typeSection, "centerDeltaX", "centerDeltaY", mCenterDelta, true);
    LoadDeltas(typeSection, "heartsDeltaX", "heartsDeltaY", mHeartsDelta, true);
    LoadDeltas(typeSection, "rotateDeltaX", "rotateDeltaY", mRotateDelta, false);
    mHeight = iniGetInt(mTypesIni.c_str(), typeSection, "height");
    // The body pick needs a height.
    if (!ASSERT(mHeight > 0))
        mHeight = 1;
    // Comes after the sizes and centre deltas are loaded, as it copies the current ones into mSize
    // and mCenter, replacing what the base keys gave.
    SetOrientation(orientation);
    // The key is a negative one: a type that leaves it out can rotate.
    mCanRotate = iniGetInt(mTypesIni.c_str(), typeSection, "noRotate") == 0;
}

void cDynamicFurniture::ApplySize()
{
    const bool odd = mOrientation == FURNITURE_RIGHT_UP || mOrientation == FURNITURE_RIGHT_DOWN;
    mSize = odd ? mSizeOdd : mSizeEven;
    mCenter = mCenterDelta[mOrientation];
}

void cDynamicFurniture::SetOrientation(int orientation)
{
    // Stored before the check because InvariantDBG looks at the member, not at the argument.
    mOrientation = orientation;
    // Every table is indexed by the orientation.
    if (!ASSERT(InvariantDBG()))
        mOrientation = FURNITURE_LEFT_UP;
    ApplySize();
}

void cDynamicFurniture::RotateNext(const sPoint& buttonPos)
{
    if (!mCanRotate)
        return;
    // The turn changes the rotate delta and the sprite, so the button is placed again at once.
    SetOrientation((mOrientation + 1) % FURNITURE_ORIENTATIONS);
    UpdateButtonPos(buttonPos);
}

void cDynamicFurniture::UpdateButtonPos(const sPoint& pos)
{
    if (!mButton)
        return;
    // A missing sprite counts as size 0.
    const CSprite* sprite = Anim(0).Sprite();
    const int w = sprite ? sprite->mWidth : 0;
    const int h = sprite ? sprite->mHeight : 0;
    // Half of the piece's own layer 0 sprite is taken off, not half of the button. With position
    // 400, delta 10 and a sprite 60 wide, x is 400 + 10 - 30 = 380.
    mButton->mX = int16_t(pos.x + mRotateDelta[mOrientation].x - w / 2);
    mButton->mY = int16_t(pos.y + mRotateDelta[mOrientation].y - h / 2);
}

void cDynamicFurniture::HitButton(const sPoint& pos, const sPoint& point, bool show)
{
    if (!mButton || !mCanRotate)
        return;
    // The hit test uses the button's stored position, so this has to come first.
    UpdateButtonPos(pos);
    mButton->mState = mButton->HitTest(point.x, point.y) ? UI_STATE_ACTIVE : UI_STATE_NORMAL;
    mButton->mHidden = !show;
}

void cDynamicFurniture::Show(const sPoint& buttonPos)
{
    // Set before the early return, so a piece that cannot rotate counts as placed too.
    mIsPlaced = true;
    if (!mCanRotate || !mButton)
        return;
    mButton->mHidden = false;
    UpdateButtonPos(buttonPos);
}

void cDynamicFurniture::Draw(const sPoint& pos, int layer, int style)
{
    if (!ASSERT(InvariantDBG()) || layer < 0 || layer >= FURNITURE_LAYERS)
        return;
    cAnimation& anim = Anim(layer);
    if (!mIsShown || !anim.Sprite())
        return;
    // The style is set on every draw because the animation keeps the one from the last draw. An
    // unknown style is reported and the piece is drawn with that earlier one.
    switch (style) {
    case FURNITURE_STYLE_NORMAL: setAnimStyleNormal(&anim); break;
    case FURNITURE_STYLE_HIGHLIGHT: setAnimStyleHighlight(&anim); break;
    case FURNITURE_STYLE_TINTED: setAnimStyleColor(&anim); break;
    default: ASSERT(!"INCORRECT FURNITURE VISUAL STATE!"); break;
    }
    // mCenter already gives the offset to the drawing corner; centring by the animation would
    // shift the piece a second time.
    anim.Set(ANIM_CENTERED, false);
    drawAnim(minus(pos, mCenter), sVec2{1.0f, 1.0f}, &anim);
    if (style == FURNITURE_STYLE_TINTED && mCanRotate && mButton && !mButton->mHidden)
        mButton->Draw();
}

void cDynamicFurniture::ShiftCenterDelta(int dx, int dy)
{
    mCenterDelta[mOrientation].x += dx;
    mCenterDelta[mOrientation].y += dy;
    // Refreshes mCenter, which Draw uses. The other two shifts need no such step for their tables.
    SetOrientation(mOrientation);
}

void cDynamicFurniture::ShiftRotateDelta(int dx, int dy)
{
    mRotateDelta[mOrientation].x += dx;
    mRotateDelta[mOrientation].y += dy;
}

void cDynamicFurniture::ShiftHeartsDelta(int dx, int dy)
{
    mHeartsDelta[mOrientation].x += dx;
    mHeartsDelta[mOrientation].y += dy;
}

void cDynamicFurniture::SaveDeltas(const char* section)
{
    if (!ASSERT(section != 0) || !ASSERT(section[ 0 ] != '\0'))
        return;
    struct sKeys { const char* x; const char* y; const sPoint* d; };
    const sKeys keys[] = {{"centerDeltaX", "centerDeltaY", mCenterDelta},
                          {"heartsDeltaX", "heartsDeltaY", mHeartsDelta},
                          {"rotateDeltaX", "rotateDeltaY", mRotateDelta}};
    // Groups the 24 writes, x and y for three tables of four orientations. Deltas that LoadDeltas
    // filled in from another orientation are written out as that orientation's own.
    iniBeginBatch();
    for (const sKeys& k : keys)
        for (int o = 0; o < FURNITURE_ORIENTATIONS; ++o) {
            char kx[32], ky[32];
            std::snprintf(kx, sizeof kx, "%s%d", k.x, o);
            std::snprintf(ky, sizeof ky, "%s%d", k.y, o);
            iniWriteInt(mTypesIni.c_str(), section, kx, k.d[o].x);
            iniWriteInt(mTypesIni.c_str(), section, ky, k.d[o].y);
        }
    iniEndBatch();
}

void hideFurnitureButton(cDynamicFurniture* piece)
{
    if (!ASSERT(piece != 0))
        return;
    piece->mIsShown = false;
    if (piece->mButton && piece->mCanRotate)
        piece->mButton->mHidden = true;
}

bool hitFurnitureButton(cDynamicFurniture* piece, const sPoint& point)
{
    // Tests the button where it was last placed and does not move it. Null is a plain miss here,
    // while hideFurnitureButton reports it.
    return piece && piece->mButton && piece->mCanRotate && piece->mButton->HitTest(point.x, point.y);
}
