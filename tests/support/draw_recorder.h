#pragma once
// While alive, records every draw call in call order through the draw listener, so a test asserts
// what is drawn where without comparing frames. The recorder it replaced comes back when it ends.

#include "engine/gfx/drawlistener.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A text draw with its own copy of the text (the pointers of sDrawText are cleared).
struct sRecordedText : sDrawText {
    std::string mString;      // the narrow text, empty for a wide one
    std::u16string mStringW;  // the wide text, empty for a narrow one
    bool mWide = false;
};

enum eDrawKind { DRAW_SPRITE, DRAW_FILL, DRAW_LINE, DRAW_TRIANGLE, DRAW_TEXT };

class cDrawRecorder : public IDrawListener {
public:
    cDrawRecorder() : mOuter(grSetDrawListener(this)) {}
    ~cDrawRecorder() override { grSetDrawListener(mOuter); }
    cDrawRecorder(const cDrawRecorder&) = delete;
    cDrawRecorder& operator=(const cDrawRecorder&) = delete;

    const std::vector<sDrawSprite>& Sprites() const { return mSprites; }
    const std::vector<sDrawRect>& Fills() const { return mFills; }
    const std::vector<sDrawRect>& Lines() const { return mLines; }
    const std::vector<sDrawTriangle>& Triangles() const { return mTriangles; }
    const std::vector<sRecordedText>& Texts() const { return mTexts; }

    // Every call in order: its kind and its index in that kind's list.
    const std::vector<std::pair<eDrawKind, size_t>>& Order() const { return mOrder; }
    size_t Count() const { return mOrder.size(); }
    bool Empty() const { return mOrder.empty(); }
    void Clear()
    {
        mSprites.clear();
        mFills.clear();
        mLines.clear();
        mTriangles.clear();
        mTexts.clear();
        mOrder.clear();
    }

    // The draws of one sprite, in order.
    std::vector<sDrawSprite> SpritesOf(const CSprite* sprite) const
    {
        std::vector<sDrawSprite> out;
        for (const sDrawSprite& d : mSprites)
            if (d.mSprite == sprite)
                out.push_back(d);
        return out;
    }
    // The first narrow text draw of exactly that text, or null.
    const sRecordedText* FindText(const std::string& text) const
    {
        for (const sRecordedText& t : mTexts)
            if (!t.mWide && t.mString == text)
                return &t;
        return nullptr;
    }

    void OnSprite(const sDrawSprite& d) override { add(mSprites, d, DRAW_SPRITE); }
    void OnFill(const sDrawRect& d) override { add(mFills, d, DRAW_FILL); }
    void OnLine(const sDrawRect& d) override { add(mLines, d, DRAW_LINE); }
    void OnTriangle(const sDrawTriangle& d) override { add(mTriangles, d, DRAW_TRIANGLE); }
    void OnText(const sDrawText& d) override
    {
        sRecordedText t;
        static_cast<sDrawText&>(t) = d;
        t.mText = nullptr;
        t.mTextW = nullptr;
        t.mWide = d.mTextW != nullptr;
        if (d.mText)
            t.mString = d.mText;
        if (d.mTextW)
            t.mStringW = d.mTextW;
        add(mTexts, t, DRAW_TEXT);
    }

private:
    template <class T> void add(std::vector<T>& list, const T& d, eDrawKind kind)
    {
        mOrder.emplace_back(kind, list.size());
        list.push_back(d);
    }

    IDrawListener* mOuter;
    std::vector<sDrawSprite> mSprites;
    std::vector<sDrawRect> mFills;
    std::vector<sDrawRect> mLines;
    std::vector<sDrawTriangle> mTriangles;
    std::vector<sRecordedText> mTexts;
    std::vector<std::pair<eDrawKind, size_t>> mOrder;
};
