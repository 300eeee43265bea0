// The seed corpus as a regression test: "run-*" seeds translate and run, "ok-*" seeds
// translate (the executor handles them), "err-*" seeds are refused; none may crash.
#include "DialectFuzzInput.h"
#include "SourcePath.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

TEST(DialectCorpus, SeedsKeepTheirOutcome)
{
    const QDir dir(QString::fromStdString(SourcePath(DIALECT_CORPUS_DIR)));
    const QStringList seeds = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(seeds.isEmpty());
    for (const QString& name : seeds)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        const DialectFuzzOutcome outcome = RunDialectFuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                               static_cast<size_t>(bytes.size()));
        const std::string seed = name.toStdString();
        if (name.startsWith(QLatin1String("run-")))
        {
            EXPECT_TRUE(outcome.translated && outcome.ran) << seed;
        }
        else if (name.startsWith(QLatin1String("ok-")))
        {
            EXPECT_TRUE(outcome.translated) << seed;
        }
        else
        {
            EXPECT_FALSE(outcome.translated) << seed;
        }
    }
}
