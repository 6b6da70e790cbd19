/*
 * Appends class-mean tables to the back-data table for rows of the analysis-of-variance table. The
 * row number and the length of the row's symbol pick the block writer, with separate entries for
 * inner and outer rows. The two-factor interaction table is built here in four steps, the others
 * by mdl6to7toBack.
 */
#include "multivalue/basKR6to7Back.h"

#include "anova/basBSto7.h"
#include "leveltables/LevelTableCells.h"
#include "leveltables/mdl6to7toBack.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Grid.h"
#include "shell/mdlDeclare.h"

namespace basKR6to7Back {

void FillBackDataForRow(int row) {
    if (!basKRBnRui::MultiValueMode || row < 2 || row >= basBSto7::InnerFactorRowEnd())
        return;
    basBSto7::SetEvaluationClassPair();
    const QString symbol = LevelTableCells::anovaSymbol(row);
    // Without this exit the length test below would take a symbol such as RA for a two-factor
    // interaction.
    if (symbol.startsWith(u'R'))
        return;
    if (symbol.size() == 1) {
        mdl6to7toBack::WriteMainEffectBackBlock(row);
    } else if (symbol.size() == 2) {
        const std::optional<std::pair<int, int>> factors = basBSto7::InteractionFactorRows(row);
        if (factors)
            FillInteractionBackTable(mdl6to7toBack::BackDataTable(), factors->first,
                                     factors->second);
    } else if (symbol.size() == 3) {
        mdl6to7toBack::WriteThreeLevelBackBlock(row);
    }
}

void FillBackDataForOuterRow(int row) {
    if (!basKRBnRui::MultiValueMode || mdlDeclare::OuterFactorDf < 1 ||
        row < basBSto7::InnerFactorRowEnd())
        return;
    basBSto7::SetEvaluationClassPair();
    const QString symbol = LevelTableCells::anovaSymbol(row);
    if (!symbol.startsWith(u'R'))
        return;
    // The R counts towards the length: 2 is R with one more character, 4 is R with three; RAB, of
    // length 3, writes nothing.
    if (symbol.size() == 2)
        mdl6to7toBack::WriteFactorByOuterBackBlock(row);
    else if (symbol.size() == 4)
        mdl6to7toBack::WriteThreeLevelByOuterBackBlock(row);
}

void FillInteractionBackTable(platform::Grid &grid, int rowA, int rowB) {
    basBSto7::SetEvaluationClassPair();
    // Taken once, before anything is written, so that all four steps work on the same block; the
    // class means must be in place before they are accumulated.
    const int start = basBSto7::FirstFreeRow(grid);
    basBSto7::WriteInteractionCellLabels(start, grid, rowA, rowB);
    basKRBnRui::WriteInteractionCellClassMeans(start, grid, rowA, rowB);
    basKRBnRui::AccumulateClassColumns(start, grid);
    basKRBnRui::FormatClassMeanTable(start, grid);
}

} // namespace basKR6to7Back
