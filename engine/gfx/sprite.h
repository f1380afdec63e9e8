#pragma once
// Sprites: RGB565 images with an optional 8-bit alpha plane, cut into frames stacked vertically,
// shared by file name through the sprite registry with reference counts.

#include <cstdint>
#include <string>

class cSurface;

// What a registered object is; a name only matches objects of the same kind, so a font never
// finds a sprite loaded from the same image (and the other way round).
enum eSpriteKind : uint8_t { SPRITE_KIND_IMAGE = 0, SPRITE_KIND_FONT = 1 };

// The sprite record every caller holds.
class CSprite
{
public:
    int16_t mWidth = 0;        // pixels per row
    int16_t mHeight = 0;       // rows of one frame row block (whole image until frames are set)
    std::string mKeyName;      // the registry is searched by this name
    std::string mFileName;     // the image file
    std::string mMaskPath;     // alpha-mask image; empty for none
    uint16_t mFrames = 1;      // animation frames
    int16_t mClipX1 = 0;       // clip rectangle as a drawing destination, x2 and y2 exclusive;
    int16_t mClipY1 = 0;       // a font keeps its space advance in mClipX2 and its glyph
    int16_t mClipX2 = 0;       // height in mClipY2
    int16_t mClipY2 = 0;
    uint16_t mPitch = 0;       // bytes per row of the pixel buffer
    uint16_t mFrameRows = 1;   // row blocks the pixels are cut into
    int32_t mRef = 3;          // 2 x references + bit 0: pixels 0x0000 are transparent
    uint16_t* mPixels = nullptr;   // pitch bytes per row, mFrameRows x mHeight rows; null while a
                                   // surface sprite is unlocked
    uint8_t* mAlpha = nullptr;     // mWidth bytes per row, same rows; null without alpha
    uint16_t* mPalette = nullptr;  // never set by this engine's loaders
    cSurface* mSurface = nullptr;  // holds the pixels; null when they are a plain memory buffer

    bool IsTransparentBlack() const { return (mRef & 1) != 0; }
};

// The registered object: owns what the record points at. Fonts derive from it.
class CSpriteExt : public CSprite
{
public:
    CSpriteExt() = default;
    CSpriteExt(const CSpriteExt&) = delete;
    CSpriteExt& operator=(const CSpriteExt&) = delete;
    virtual ~CSpriteExt();

    // Frees the surface, a memory pixel buffer and the alpha plane.
    void Unload();
    // Loads pixels, alpha and size from mFileName and mMaskPath (shows the boxes on failure).
    void Load();

    eSpriteKind mKind = SPRITE_KIND_IMAGE;
    bool mOwnsPixels = false;  // mPixels is a memory buffer of ours (not a locked surface)

private:
    void LoadMask();
};

// The owning object of a record made by the registry (every sprite it hands out is one).
inline CSpriteExt* grSpriteExt(CSprite* sprite) { return static_cast<CSpriteExt*>(sprite); }

// Returns the registered sprite of that name (one reference more), creating and loading it when
// absent; null for a null or empty name. A non-zero reload loads it again from its files.
CSprite* grLoadSprite(const char* name, const char* maskPath = nullptr, int reload = 0);
// Drops one reference; the last one unregisters and destroys the sprite.
void grReleaseSprite(CSprite* sprite);
// Adds one reference to a registered object (null ignored).
CSpriteExt* grSpriteAddRef(CSpriteExt* sprite);
int grSpriteGetFrames(const CSprite* sprite);
// Stores frames and frame rows; the height becomes the full image height / frame rows.
void grSpriteSetFrames(CSprite* sprite, int frames, int frameRows);
int grSpriteHasAlpha(const CSprite* sprite);
// First pixel row of a frame's row block: (frame mod frames) x frame rows / frames x height.
// Frames 0 is reported and counts as 1.
int grSpriteFrameRow(const CSprite* sprite, int frame);
// Dumps the registry to the error log when game.ini [main] log is set.
void grDBGOut();

// The default mask of an image: its folder, "_", its base name with the extension "tga"
// ("data/menu/bg.jpg" -> "data/menu/_bg.tga", "x.jpg" -> "_x.tga").
std::string grDefaultMaskPath(const std::string& name);
