// Narrow scopes of a long line: a scope of one index draws that index's point alone at
// the plot's centre, scopes of two and three indexes their segments edge to edge; each
// picture of the series pixels is a golden rendering. Scopes given backwards or past
// the data are handled without drawing past the scope.
#include "ChartTestSupport.h"
#include "SourcePath.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QString>

using namespace charttest;

namespace
{
constexpr int kScopeWidth = 64;
constexpr int kScopeHeight = 40;
constexpr int kFirst = 200;

// The image's series pixels, one text line per image row: '#' a series pixel, '.' not.
QString SeriesPicture(const QImage& image)
{
    QString text;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
            text += image.pixel(x, y) == kSeries ? QChar('#') : QChar('.');
        text += QChar('\n');
    }
    return text;
}

QString Golden(const QString& name)
{
    QFile file(QString::fromStdString(SourcePath(VANTREL_CHARTKIT_GOLDEN_DIR "/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

int ScopeSeriesPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == kSeries ? 1 : 0;
    return count;
}

struct ScopeRendering : ::testing::Test
{
    ScopeRendering() : chart(kScopeWidth, kScopeHeight) { chart.Fill(RandomWalk(1000, 5)); }
    LineChart chart;
};

TEST_F(ScopeRendering, ScopesOfOneTwoAndThreeIndexesMatchTheirGoldenRenderings)
{
    for (const int indexes : {1, 2, 3})
    {
        const QImage image = chart.Draw(kFirst, kFirst + indexes - 1);
        const QString name = QString("scope_%1.txt").arg(indexes);
        // VANTREL_WRITE_GOLDEN=1 writes the pictures anew, to be looked at before they are kept.
        if (qEnvironmentVariableIsSet("VANTREL_WRITE_GOLDEN"))
        {
            QFile file(QString::fromStdString(SourcePath(VANTREL_CHARTKIT_GOLDEN_DIR "/")) + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(SeriesPicture(image).toLatin1());
        }
        EXPECT_EQ(SeriesPicture(image).toStdString(), Golden(name).toStdString()) << name.toStdString();
    }
}

TEST_F(ScopeRendering, OneIndexIsOnePointAtThePlotsCentre)
{
    const QImage image = chart.Draw(kFirst, kFirst);
    const SRGLineLayout layout = chart.display->LineLayout(0);
    const CRect plot = layout.plot;
    // The dot of a point without neighbours: three pixels across, at the plot's centre.
    EXPECT_EQ(ScopeSeriesPixels(image), 9);
    const std::vector<ColumnSpan> columns = SeriesColumns(image, plot);
    const int centre = plot.left + plot.Width() / 2;
    for (int x = plot.left + 1; x < plot.right; ++x)
    {
        const bool dot = x >= centre - 1 && x <= centre + 1;
        EXPECT_EQ(columns[static_cast<size_t>(x - plot.left - 1)].top >= 0, dot) << "column " << x;
    }
    // The point is where the value puts it, and only this index is a hit.
    const QPoint point = DevicePoint(layout, kFirst, chart.graph.GetValue(kFirst, 0));
    EXPECT_EQ(image.pixel(point), kSeries);
    SRGraphPosition position;
    ASSERT_TRUE(chart.graph.HitTest(CPoint(point.x(), point.y()), position));
    EXPECT_EQ(position.index, kFirst);
    EXPECT_FALSE(chart.graph.HitTest(CPoint(plot.left + 2, point.y()), position)) << "no neighbour is drawn";
}

TEST_F(ScopeRendering, ABackwardScopeIsTheSameScopeAndOnePastTheDataDrawsNoLine)
{
    const QString forward = SeriesPicture(chart.Draw(kFirst, kFirst + 2));
    EXPECT_EQ(SeriesPicture(chart.Draw(kFirst + 2, kFirst)).toStdString(), forward.toStdString());
    EXPECT_EQ(ScopeSeriesPixels(chart.Draw(5000, 6000)), 0);
    // A scope that runs past the data ends at its last point.
    EXPECT_EQ(SeriesPicture(chart.Draw(998, 5000)).toStdString(), SeriesPicture(chart.Draw(998, 999)).toStdString());
}
} // namespace
