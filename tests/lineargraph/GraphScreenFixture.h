#pragma once

#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basNyuRyokuAsist.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/frm2Stz2L.h"
#include "lineargraph/frm2Stz2L_2.h"
#include "lineargraph/mdlProTect.h"
#include "platform/Grid.h"
#include "platform/ScriptedDialogs.h"
#include "shell/basL8Only.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

// A linear-graph screen built offscreen and made the screen in use, with the array screen
// showing the standard L8 array and every message box answered by a script.
class GraphScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frm3Ck::instance();
        basCyk8::BackupArrayLabels();
    }
    void TearDown() override {
        // Flags a test raised must not leak into the screens' later handling.
        mdlProTect::LoadingFlag = 0;
        basStzLandSave::FileLoadingFlag = 0;
    }

    LinearGraphForm &graph(int number) {
        LinearGraphForm &screen = number == 1
                                      ? static_cast<LinearGraphForm &>(frm2Stz2L::instance())
                                      : frm2Stz2L_2::instance();
        basL8Only::LinearGraphForm = &screen;
        return screen;
    }

    // The user's entries, box by box, each arriving whole (as a template or a paste brings it).
    static void enter(LinearGraphForm &screen,
                      std::initializer_list<std::pair<int, const char *>> entries) {
        for (const auto &[box, text] : entries)
            screen.Text1[box]->setText(QString::fromUtf8(text));
    }
    // Typing character by character at the end of the box.
    static void type(LinearGraphForm &screen, int box, const QString &keys) {
        for (QChar key : keys)
            screen.Text1[box]->setText(screen.Text1[box]->text() + key);
    }
    static QString text(LinearGraphForm &screen, int box) { return screen.Text1[box]->text(); }
    static bool hidden(LinearGraphForm &screen, int box) { return screen.Text1[box]->isHidden(); }
    static void assistantOn(LinearGraphForm &screen) { screen.NyuRyokuAsist = -1; }

    // The array screen's captions of one column (0 to 6), runs 1 to 8.
    static QStringList column(int c) {
        QStringList runs;
        for (int r = 0; r < 8; ++r)
            runs << frm3Ck::instance().levelCell(r, c)->text();
        return runs;
    }
    static QString heading(int c) { return frm3Ck::instance().Text1[c]->text(); }

    // The assistant's message codes among the boxes shown, in order; -1 for any other box.
    std::vector<int> codesShown() const { return codesShown(dialogs); }
    static std::vector<int> codesShown(const platform::ScriptedDialogs &shown) {
        std::vector<int> codes;
        for (const auto &box : shown.boxes()) {
            int code = -1;
            for (int c = 0; c <= 25; ++c)
                if (box.text == basNyuRyokuAsist::InputMessageText(c) && box.title == u"注意")
                    code = c;
            codes.push_back(code);
        }
        return codes;
    }

    platform::ScriptedDialogs dialogs;
};
