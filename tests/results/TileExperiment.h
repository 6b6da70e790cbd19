#pragma once

#include "ResultsTestSupport.h"

#include "anova/frm6BS.h"
#include "datainput/DataInputTestSupport.h"
#include "datainput/frm3Ck.h"
#include "lineargraph/basCyk8.h"

// The 1953 tile experiment taken through the data input and the analysis of variance as the user
// does: L8 with A to G on columns 1 to 7, 100 tiles per run, defectives per run 16 17 12 6 6 68
// 42 26; B and C pooled and the F evaluation run. The analysis-of-variance screen is left
// loaded after its F evaluation, hidden. `compareOldLevels` answers the specification's
// question on the comparison with the old levels.
inline void analyseTileData(platform::ScriptedDialogs &dialogs, bool compareOldLevels = false) {
    DataSpec spec{DataSpec::Kind::ClassifiedCounts, 2, 0, 100, false};
    spec.compareOldLevels = compareOldLevels;
    frm5DBf &data = openDataScreen(spec);
    basCyk8::CaptureLevelMatrix();
    const char *headings[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (int c = 0; c < 7; ++c)
        frm3Ck::instance().Text1[c]->setText(q(headings[c]));
    const int defectives[8] = {16, 17, 12, 6, 6, 68, 42, 26};
    for (int run = 1; run <= 8; ++run)
        data.grid()->setTextMatrix(run + 1, 1, QString::number(defectives[run - 1]));
    platform::pressButton(data.Command1);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    ASSERT_TRUE(frm6BS::isLoaded());

    // Pool B and C, and nothing else.
    frm6BS &anova = frm6BS::instance();
    platform::Grid &table = *anova.flxGrid;
    const auto rowOf = [&table](const QString &symbol) {
        for (int r = 1; r < table.Rows(); ++r)
            if (table.TextMatrix(r, 1) == symbol)
                return r;
        return 0;
    };
    for (const char *symbol : {"A", "B", "C", "D", "E", "F", "G"})
        table.setTextMatrix(rowOf(q(symbol)), 8, QString());
    for (const char *symbol : {"B", "C"})
        table.setTextMatrix(rowOf(q(symbol)), 8, QStringLiteral("○"));
    platform::pressButton(anova.cmdGtougou);
    platform::pressButton(anova.cmdFhyouka);
    ASSERT_TRUE(dialogs.boxes().empty()) << dialogs.boxTexts().join('\n').toStdString();
    ASSERT_EQ(mdlDeclare::ErrorDf1, 794);
    ASSERT_NEAR(mdlDeclare::ErrorVariance1, 0.145, 0.0005);
    anova.Hide();
    data.Hide();
}
