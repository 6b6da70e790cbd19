#include "leveltables/LevelTablesTestSupport.h"

#include "leveltables/bas7IDB.h"
#include "leveltables/frm7Back.h"
#include "shell/basCmdBack.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

// The half-widths of the class means with several samples per run, for the multiple measured
// and multiple counted values. A class mean over S samples of each run is as precise as its
// spread makes it, whatever S is: the weighted error variance must follow the samples, or the
// limits shrink as S grows while the spread stays. The expected figures come from
// sample_count_limits.py beside this file, which works the weighted analysis of variance and
// the half-widths from the data by its own route.
namespace {

using Kind = DataSpec::Kind;
// The values of runs 1 to 8 of one sample, class after class.
using SampleRows = std::vector<std::vector<double>>;

struct LevelLimits {
    QStringList means;  // class 1, class 2
    QStringList limits; // their half-widths
};

class SampleCountLimits : public LevelTablesFixture {
protected:
    void TearDown() override {
        LevelTablesFixture::TearDown();
        basCmdBack::ArrayLabelSnapshot = {};
        frm3Ck::Unload();
    }

    // A fresh experiment each time: the array screen, the analysis and the evaluation screen
    // start again.
    void startAfresh() {
        frm7KandS::Unload();
        frm7Back::Unload();
        frm6BS::Unload();
        basCmdBack::ArrayLabelSnapshot = {};
        frm3Ck::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shownBefore = dialogs.boxes().size();
    }

    // Two unordered classes, A on column 1 and every other column an error column; the values
    // of sample s of run r are samples[s][r]. A is starred by hand when the F test leaves it,
    // so its table is always written. Returns the A1 and A2 rows.
    std::vector<LevelLimits> analyse(Kind kind, const std::vector<SampleRows> &samples) {
        startAfresh();
        const int s = static_cast<int>(samples.size());
        frm5DBf &screen = openDataScreen({kind, 2, 0, s, false, true});
        assignColumns({"A", "e", "e", "e", "e", "e", "e"});
        for (int sample = 0; sample < s; ++sample)
            for (int run = 0; run < 8; ++run)
                for (int c = 0; c < 2; ++c)
                    screen.grid()->setTextMatrix(run + 2, sample * 2 + c + 1,
                                                 QString::number(samples[sample][run][c], 'g', 10));
        std::vector<LevelLimits> rows;
        handOver(screen);
        runSteps();
        if (HasFatalFailure())
            return rows;
        int a = -1;
        for (int r = 1; r < frm6BS::instance().flxGrid->Rows(); ++r)
            if (cell(r, 1) == QStringLiteral("A"))
                a = r;
        if (cell(a, 6).isEmpty())
            markByHand(a);
        pressNext();
        if (HasFatalFailure())
            return rows;
        const platform::Grid &grid = levelGrid();
        for (const char *label : {"A1", "A2"}) {
            int row = -1;
            for (int r = 1; r < grid.Rows(); ++r)
                if (grid.TextMatrix(r, 0) == QString::fromUtf8(label))
                    row = r;
            LevelLimits limits;
            for (int k = 1; k <= 2 && row > 0; ++k) {
                limits.means << grid.TextMatrix(row, 2 + 2 + k);
                limits.limits << grid.TextMatrix(row, bas7IDB::LimitColumnStart + k);
            }
            rows.push_back(limits);
        }
        return rows;
    }
};

// Runs 1 to 4 carry A1, runs 5 to 8 A2.
const SampleRows CountsOfOneSample = {{26, 7},  {15, 10}, {23, 4}, {18, 11},
                                      {35, 12}, {24, 16}, {33, 9}, {28, 15}};
const SampleRows MeasuredOfOneSample = {{44.0, 30.5}, {51.5, 26.1}, {47.2, 33.8}, {40.9, 28.4},
                                        {55.8, 37.2}, {49.3, 33.9}, {58.6, 40.5}, {52.1, 35.0}};

} // namespace

// Every sample repeats its run's values: the runs spread as with one sample, so the class means
// are no more precise and their half-widths stay what one sample gives, for both kinds.
TEST_F(SampleCountLimits, RepeatedSamplesLeaveTheClassMeanLimitsAsOneSampleGives) {
    struct Case {
        Kind kind;
        const SampleRows &data;
        std::vector<LevelLimits> expected;
    };
    // sample_count_limits.py: the same figures for S = 1, 2 and 4.
    const std::vector<Case> cases = {
        {Kind::MultipleCounted,
         CountsOfOneSample,
         {{texts({"20.50", "8.00"}), texts({"4.84", "3.02"})},
          {texts({"30.00", "13.00"}), texts({"5.85", "3.85"})}}},
        {Kind::MultipleMeasured,
         MeasuredOfOneSample,
         {{texts({"45.90", "29.70"}), texts({"4.25", "3.42"})},
          {texts({"53.95", "36.65"}), texts({"4.60", "3.79"})}}},
    };
    for (const Case &c : cases)
        for (int s : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", S " << s);
            const std::vector<LevelLimits> shown =
                analyse(c.kind, std::vector<SampleRows>(s, c.data));
            ASSERT_EQ(shown.size(), 2u);
            for (std::size_t level = 0; level < 2; ++level) {
                EXPECT_EQ(shown[level].means.join(' ').toStdString(),
                          c.expected[level].means.join(' ').toStdString())
                    << "A" << level + 1;
                EXPECT_EQ(shown[level].limits.join(' ').toStdString(),
                          c.expected[level].limits.join(' ').toStdString())
                    << "A" << level + 1;
            }
        }
}

// Data of known spread, many times over: the share of the 95 % limits of the class means that
// hold the true mean, per kind and sample count. Counts are drawn from a Poisson law, measured
// values from a normal law whose variance is the mean's tenth. Run by hand:
//   COVERAGE_REPETITIONS=200 test_multivalue --gtest_also_run_disabled_tests
//       --gtest_filter='*ClassMeanLimitsHoldTheTrueMean*'
TEST_F(SampleCountLimits, DISABLED_ClassMeanLimitsHoldTheTrueMeanWhateverTheSampleCount) {
    const char *asked = std::getenv("COVERAGE_REPETITIONS");
    const int repetitions = asked ? std::atoi(asked) : 100;
    // True class means at A1 (runs 1 to 4) and A2 (runs 5 to 8).
    const double truth[2][2] = {{20, 8}, {30, 12}};
    std::mt19937 random(20261217);
    for (Kind kind : {Kind::MultipleCounted, Kind::MultipleMeasured})
        for (int s : {1, 2, 4}) {
            int held = 0;
            int intervals = 0;
            for (int rep = 0; rep < repetitions; ++rep) {
                std::vector<SampleRows> samples(s, SampleRows(8, std::vector<double>(2)));
                for (SampleRows &sample : samples)
                    for (int run = 0; run < 8; ++run)
                        for (int c = 0; c < 2; ++c) {
                            const double mean = truth[run / 4][c];
                            if (kind == Kind::MultipleCounted) {
                                sample[run][c] = std::poisson_distribution<int>(mean)(random);
                            } else {
                                const double drawn = std::normal_distribution<double>(
                                    mean, std::sqrt(mean / 10))(random);
                                sample[run][c] = std::round(drawn * 100) / 100;
                            }
                        }
                const std::vector<LevelLimits> shown = analyse(kind, samples);
                ASSERT_EQ(shown.size(), 2u);
                for (int level = 0; level < 2; ++level)
                    for (int c = 0; c < 2; ++c) {
                        const double mean = shown[level].means[c].toDouble();
                        const double half = shown[level].limits[c].toDouble();
                        ++intervals;
                        if (std::abs(mean - truth[level][c]) <= half)
                            ++held;
                    }
            }
            std::printf("%s S=%d: %d of %d intervals hold the true mean (%.3f), %d repetitions\n",
                        kind == Kind::MultipleCounted ? "multiple counted" : "multiple measured", s,
                        held, intervals, static_cast<double>(held) / intervals, repetitions);
        }
}
