#pragma once
// The receiver of data/animations.csv: one registry entry per row, keyed by the ID column.

#include "framework/csvparser.h"

class cAnimationManagerImpl;
struct cAnimationInfo;

class cAnimBuilder : public cCSVBuilder {
public:
    explicit cAnimBuilder(cAnimationManagerImpl* manager);
    // Drops an entry left open by a row that never ended.
    ~cAnimBuilder() override;
    cAnimBuilder(const cAnimBuilder&) = delete;
    cAnimBuilder& operator=(const cAnimBuilder&) = delete;

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

private:
    void StartEntry(const char* id);
    void SetField(const char* title, const char* value);

    cAnimationInfo* mInfo = nullptr;
    cAnimationManagerImpl* mManager;
    bool mSkipRow = false;
};
