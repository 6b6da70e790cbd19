#pragma once

#include "datainput/DataInputTestSupport.h"

#include "datainput/frm2SujHyoki.h"
#include "datainput/frm3Ck.h"
#include "datainput/frm5DBf.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/basCyk8.h"
#include "lineargraph/basStz.h"
#include "lineargraph/basStzLandSave.h"
#include "lineargraph/frm1SseLect.h"
#include "lineargraph/frm2Stz2L.h"
#include "platform/ScriptedDialogs.h"
#include "shell/basL8Only.h"
#include "shell/frm2tHozon.h"

#include <utility>
#include <vector>

// The plan road from the linear-graph choice to the data input screen, as the user takes it:
// graph 1 chosen, input switched on, the entries typed into their node boxes and the remaining
// boxes filled with automatic symbols; graph and array confirmed; the level values passed on
// to data input without saving the plan. The specification in force decides the data grid.
inline void walkLinearGraphToDataInput(platform::ScriptedDialogs &dialogs,
                                       const std::vector<std::pair<int, const char *>> &entries) {
    frm2Stz2L::Unload();
    frm1SseLect &selection = frm1SseLect::instance();
    selection.Show();
    selection.Option1[0]->setValue(true);
    platform::pressButton(selection.cmdKakutei);
    platform::pressButton(selection.Command1);
    LinearGraphForm &graph = *basL8Only::LinearGraphForm;
    dialogs.answer(platform::MsgResult::No);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(graph.Command4);
    basStzLandSave::ResetLinearGraph();
    for (const auto &[box, text] : entries)
        graph.Text1[box]->setText(QString::fromUtf8(text));
    basStz::AssignFactorSymbols(graph, 0);
    platform::pressButton(graph.cmdKakutei);
    platform::pressButton(graph.Command1);
    frm3Ck &array = frm3Ck::instance();
    platform::pressButton(array.cmdKakutei);
    platform::pressButton(array.Command1);
    frm2SujHyoki &levels = frm2SujHyoki::instance();
    ASSERT_TRUE(levels.visible());
    platform::pressButton(levels.cmdKakutei);
    dialogs.answer(platform::MsgResult::OK);
    platform::pressButton(levels.Command1);
    frm2tHozon &save = frm2tHozon::instance();
    clickOption(save.Option1[1]);
    clickOption(save.Option2[1]);
    platform::pressButton(save.Command1);
    ASSERT_TRUE(frm5DBf::instance().visible());
}
