// The stars of the evaluation screen's level-mark grid: which listed rows a picked level-mean row
// stands for.

#include "evaluation/frm7KandS.h"
#include "lineargraph/mdlProTect.h"
#include "platform/Grid.h"

namespace mdlProTect {

QStringList InteractionComponentLabels(const QString &fullLabel) {
    const QString label = fullLabel.left(20);
    std::vector<int> starts;
    for (int i = 0; i < label.size(); ++i)
        if (label[i] >= QLatin1Char('A') && label[i] <= QLatin1Char('Z'))
            starts.push_back(i);
    QString parts[3];
    for (std::size_t j = 0; j < starts.size() && j < 3; ++j) {
        // A component runs to the next factor letter; the last one is its letter and two more.
        const int length = j + 1 < starts.size() ? starts[j + 1] - starts[j] : 3;
        parts[j] = label.mid(starts[j], length);
    }
    const QString candidates[] = {parts[0],
                                  parts[1],
                                  parts[2],
                                  parts[0] + parts[1],
                                  parts[0] + parts[2],
                                  parts[1] + parts[2],
                                  parts[0] + parts[1] + parts[2]};
    QStringList labels;
    for (const QString &candidate : candidates)
        if (!candidate.isEmpty() && !labels.contains(candidate))
            labels << candidate;
    return labels;
}

void MarkInteractionComponents(int column, int row) {
    frm7KandS &screen = frm7KandS::instance();
    platform::Grid &levels = *screen.flxGrid;
    platform::Grid &marks = *screen.flxGridKomeH;
    if (row < 1 || row >= levels.Rows())
        return;
    const QStringList labels = InteractionComponentLabels(levels.TextMatrix(row, 0));
    const int last = std::min(levels.Rows(), marks.Rows());
    for (int d = 1; d < last; ++d)
        if (labels.contains(levels.TextMatrix(d, 0)))
            marks.setTextMatrix(d, column, QStringLiteral("*"));
}

} // namespace mdlProTect
