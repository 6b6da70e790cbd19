// The data input screen's part of the multi-value path: next reads the grid into the class
// arrays and checks them before the analysis of variance is built, and the class weights of the
// multi-value kinds.

#include "datainput/frm5DBf.h"

#include "lineargraph/basCyk8.h"
#include "multivalue/basKRBnRui.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

namespace {

// Every share of every sample adds up to 100 % of the data behind one class total: 100 per
// sample, eight runs, S samples and L outer levels.
double wholeOfShares() {
    return 800.0 * basKRBnRui::OuterLevels() * basKRBnRui::SampleCount;
}

QString placeOf(const basKRBnRui::ShareFault &fault) {
    const QString run = QStringLiteral("実験 %1 の %2回").arg(fault.run).arg(fault.sample);
    return basKRBnRui::OuterLevels() > 1 ? QStringLiteral("Ｒ%1・").arg(fault.outer) + run : run;
}

} // namespace

void frm5DBf::HandOverMultiValueData() {
    basCyk8::CaptureLevelMatrix();
    basKRBnRui::ReadClassifiedData();
    basKRBnRui::BuildCumulativeData();
    if (!CheckClassifiedShares() || !AttnZero()) {
        grid()->setFocus(Qt::OtherFocusReason);
        return;
    }
    HandOverToAnova();
}

bool frm5DBf::CheckClassifiedShares() {
    const std::optional<basKRBnRui::ShareFault> fault = basKRBnRui::FindShareOutOfRange();
    if (!fault)
        return true;
    const QString text =
        fault->cumulative
            ? QStringLiteral("%1 の割合は 1組 から %2組 までで %3 となり、100 を超えています。"
                             "データを直して下さい。")
                  .arg(placeOf(*fault))
                  .arg(fault->c)
                  .arg(fault->value)
            : QStringLiteral("%1 %2組 の割合 %3 は 0 から 100 の範囲にありません。"
                             "データを直して下さい。")
                  .arg(placeOf(*fault))
                  .arg(fault->c)
                  .arg(fault->value);
    // The cell in question becomes the current cell, so the user lands on it.
    platform::Grid &table = *grid();
    const std::int64_t col = basKRBnRui::DataColumn(fault->outer, fault->sample, fault->c);
    if (col < table.Cols()) {
        table.setRow(fault->run + 1);
        table.setCol(static_cast<int>(col));
    }
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                     QStringLiteral("注意"));
    return false;
}

bool frm5DBf::CheckMultiValueWeights() {
    for (int c = 1; c <= basKRBnRui::WeightedClassCount(); ++c) {
        if (MultiValueWeight(c))
            continue;
        // Shares within 0 to 100 % reach their whole only when every sample lies in the classes
        // up to c, so the classes after it hold nothing; a total of the multiple kinds has no
        // weight when it is negative (an empty class was refused before).
        const QString text =
            basKRBnRui::MeasuredClassMode
                ? QStringLiteral("分類 %1 より後の分類にデータが一つも無く解析が出来ません。"
                                 "分類をやり直してください。")
                      .arg(c)
                : QStringLiteral("%1組 の合計が負のため重みが求められず、解析が出来ません。"
                                 "データを確かめてください。")
                      .arg(c);
        platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         QStringLiteral("分類設定"));
        return false;
    }
    return true;
}

std::optional<double> frm5DBf::MultiValueWeight(int c) {
    const double total = basKRBnRui::ClassTotal(c);
    if (basKRBnRui::MeasuredClassMode) {
        // 1 / (p (1 − p)) with p the class's share of all the data, the share the class means
        // show.
        const double whole = wholeOfShares();
        const double denominator = (whole - total) * total;
        if (!(denominator > 0))
            return std::nullopt;
        return whole * whole / denominator;
    }
    if (basKRBnRui::MultiMeasuredMode || basKRBnRui::MultiCountedMode) {
        if (!(total > 0))
            return std::nullopt;
        // One over the class mean, the mean taken over every value behind the total: eight runs,
        // L outer levels and S samples. Leaving the samples out would shrink the error variance,
        // and every limit after it, by the sample count while the spread of the data stays.
        return 8.0 * basKRBnRui::OuterLevels() * basKRBnRui::SampleCount / total;
    }
    return std::nullopt;
}
