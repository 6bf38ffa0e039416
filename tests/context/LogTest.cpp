#include "context/Log.h"

#include "support/ContextFixture.h"

using testing::ElementsAre;

using Logging = ContextFixture;

TEST_F(Logging, StatementWritesTimeLevelOriginAndItsPieces)
{
    const int line = __LINE__ + 1;
    VELMORA_LOG(Error) << "数据库 %2 " << QString("key") << -7 << quint64(1) << 40;

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines[0].left(25).toStdString(), testing::MatchesRegex(R"(\[....-..-.. ..:..:..\....\])"));
    EXPECT_EQ(lines[0].mid(25), "[ERROR][LogTest.cpp:" + QString::number(line) + "]: 数据库 %2 key-7140");
}
