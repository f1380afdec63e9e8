#pragma once
// The front-end screens under a real root, on the data of the build tree, with a fresh profile
// folder: steps of 25 ms (update, draw, deferred deletes) and keys as the frame hooks pass them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/gfx/display.h"
#include "engine/snd/music.h"
#include "engine/snd/snd.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "gui/widgets/screenroot.h"
#include "gui/menus/zenimenu.h"
#include "player/playerlist.h"
#include "shell/shell_env.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

class cFrontEnv : public cMenuEnv {
protected:
    void SetUp() override
    {
        cMenuEnv::SetUp();
        mOwnsDisplay = grGetScreen() == nullptr;
        if (mOwnsDisplay)
            grInit(1024, 768, 32, 0);
        sndInitOffline(false);
        mTemp = makeTempDir("frontend");
        const char* xdg = std::getenv("XDG_DATA_HOME");
        mHadXdg = xdg != nullptr;
        mOldXdg = xdg ? xdg : "";
        setenv("XDG_DATA_HOME", (mTemp + "/xdg").c_str(), 1);
        iniFreeAll();
        profileStore().InitPath("game.ini");
        gb_PlayerList.Clear();
        gb_PlayerList.Load();
        gb_CurPlayerProfile.Reset();
        gb_CurPlayerProfile.setPlayerName(u"");
        loadAnimations();
        loadStartAnimations();
        UIZeniMenu::LoadClouds();
        gb_RootWnd = new UIWnd;
    }
    void TearDown() override
    {
        RestoreIniEdits();
        delete gb_RootWnd;
        gb_RootWnd = nullptr;
        uiFlushDeleted();
        UIZeniMenu::FreeClouds();
        freeAnimations();
        // The players and the profile the screens made stay behind in the globals otherwise.
        gb_PlayerList.Clear();
        gb_CurPlayerProfile.Reset();
        gb_CurPlayerProfile.setPlayerName(u"");
        musStop();
        sndDone();
        iniFreeAll();
        if (mHadXdg)
            setenv("XDG_DATA_HOME", mOldXdg.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        cMenuEnv::TearDown();
        // Last: it frees every sprite still registered, the menu font among them.
        if (mOwnsDisplay)
            grDone();
    }
    // Changes a key of a shipped INI file for this test only: the file's text comes back at the
    // end. (Edits kept in the cache alone would be written out once a screen's loading pushes the
    // file out of it.)
    void EditIni(const char* file, const char* section, const char* key, const char* value)
    {
        if (!mIniBackups.count(file)) {
            std::ifstream in(file, std::ios::binary);
            mIniBackups[file] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        iniWriteString(file, section, key, value);
    }
    void RestoreIniEdits()
    {
        if (mIniBackups.empty())
            return;
        iniFreeAll();
        for (const auto& [file, text] : mIniBackups)
            std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        mIniBackups.clear();
    }
    std::map<std::string, std::string> mIniBackups;

    static void Step(int n = 1)
    {
        for (int i = 0; i < n && gb_RootWnd; ++i) {
            {
                cUIDispatch dispatch;
                gb_RootWnd->Update(25);
                gb_RootWnd->Draw();
            }
            uiFlushDeleted();
        }
    }
    static void Key(int key, int position = 0)
    {
        {
            cUIDispatch dispatch;
            gb_RootWnd->OnKeyDown(key, position);
        }
        uiFlushDeleted();
        {
            cUIDispatch dispatch;
            gb_RootWnd->OnKeyUp(key, position);
        }
        uiFlushDeleted();
    }
    static void Char(int c)
    {
        {
            cUIDispatch dispatch;
            gb_RootWnd->OnChar(c, 0);
        }
        uiFlushDeleted();
    }
    static void Type(const char* text)
    {
        for (const char* p = text; *p; ++p)
            Char(static_cast<unsigned char>(*p));
    }
    // A left click at the centre of the widget.
    static void Click(UIWnd* wnd)
    {
        ASSERT_NE(wnd, nullptr);
        const int at = uiPackPoint(wnd->mX + wnd->Width() / 2, wnd->mY + wnd->Height() / 2);
        {
            cUIDispatch dispatch;
            gb_RootWnd->OnMouseMove(0, at);
        }
        Key(UI_KEY_LBUTTON, at);
    }
    // The alphas of the full-screen black veils one draw of the screen makes, in order.
    static std::vector<uint32_t> VeilAlphas(UIWnd* screen, cDrawRecorder& rec)
    {
        rec.Clear();
        {
            cUIDispatch dispatch;
            screen->Draw();
        }
        std::vector<uint32_t> alphas;
        for (const sDrawRect& f : rec.Fills())
            if (f.mX1 == 0 && f.mY1 == 0 && f.mX2 == 1024 && f.mY2 == 768 && (f.mColor & 0xFFFFFF) == 0)
                alphas.push_back(f.mColor >> 24);
        return alphas;
    }
    template <typename T> static T* Top()
    {
        return gb_RootWnd && gb_RootWnd->ChildCount() == 1 ? dynamic_cast<T*>(gb_RootWnd->Child(0)) : nullptr;
    }
    static void MakePlayers(std::initializer_list<const char16_t*> names)
    {
        for (const char16_t* n : names)
            ASSERT_GE(gb_PlayerList.CreatePlayer(gb_CurPlayerProfile, n), 0);
    }

    std::string mTemp, mOldXdg;
    bool mHadXdg = false;
    bool mOwnsDisplay = false;
};
