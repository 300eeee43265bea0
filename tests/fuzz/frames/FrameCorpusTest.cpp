// The frame fuzz target's seed corpus as a plain test: real frames decode whole, and
// cut or corrupted copies of them never crash the decoder or the parsers.
#include "FrameFuzzInput.h"
#include "SourcePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
std::vector<std::vector<uint8_t>> Corpus(std::vector<std::string>* names = nullptr)
{
    std::vector<std::vector<uint8_t>> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath(FRAME_CORPUS_DIR)))
    {
        std::ifstream file(entry.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (names)
            names->push_back(entry.path().filename().string());
    }
    return inputs;
}

TEST(FrameCorpusTest, SeedFramesDecodeWhole)
{
    std::vector<std::string> names;
    const auto inputs = Corpus(&names);
    ASSERT_GE(inputs.size(), 10u);
    // A "cut-" seed is a link whose first frame never completes: it ends with no frame.
    for (size_t i = 0; i < inputs.size(); ++i)
    {
        const int frames = FuzzFrameStream(inputs[i].data(), inputs[i].size());
        if (names[i].rfind("cut-", 0) == 0)
            EXPECT_EQ(frames, 0) << names[i];
        else
            EXPECT_GE(frames, 1) << names[i];
    }
}

TEST(FrameCorpusTest, CutAndCorruptedFramesAreSurvived)
{
    for (const auto& input : Corpus())
    {
        for (size_t cut = 0; cut < input.size(); cut += 3)
            FuzzFrameStream(input.data(), cut);
        std::vector<uint8_t> corrupted = input;
        for (size_t i = 4; i < corrupted.size(); i += 5)
        {
            corrupted[i] ^= 0xFF;
            FuzzFrameStream(corrupted.data(), corrupted.size());
        }
    }
    const uint8_t oversized[] = {0x7F, 0xFF, 0xFF, 0xFF, 1, 2, 3};
    EXPECT_EQ(FuzzFrameStream(oversized, sizeof oversized), 0);
}
} // namespace
