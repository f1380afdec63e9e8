#pragma once
// The particle systems the map advances and draws: layer 0 under the HUD, layer 1 over it.

class cParticleSystem {
public:
    void Update(int dt);
    void Draw(short offsetX, short offsetY, float x1, float y1, float x2, float y2);
    void Clear();
    int GetLiveCount() const { return mLive; }

    int mUpdates = 0; // calls of Update, for the tests

private:
    int mLive = 0;
};

// The program's system of layer 0 or 1 (any other layer gives layer 0).
cParticleSystem& getLayerParticles(int layer);
