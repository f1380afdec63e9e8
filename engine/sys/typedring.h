#pragma once
// The ring of the last 31 typed characters, watched for diagnostic and developer words.

constexpr int TYPED_RING_SIZE = 31;

class cTypedRing {
public:
    // Shifts the ring one place toward the start and puts the low byte of c last.
    void Push(int c);
    // Whether the ring ends with word, ignoring ASCII case; false for null, empty or over-long words.
    bool EndsWith(const char* word) const;
    const char* Text() const { return mRing; }
    void Clear();

private:
    char mRing[TYPED_RING_SIZE + 1] = {};
};

// The program's ring.
cTypedRing& sysTypedRing();
void sysTypedChar(int c);
bool sysTypedWord(const char* word);
