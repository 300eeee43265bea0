#pragma once
// The stored layout of a trace definition, a member of QUSRSYS/QAPEXDFN in 80-byte
// records. The text layout holds the ADDPEXDFN command from position 36, closed by
// "</DFN>", the name 14 bytes after the marker's start, then the file, the user and the
// description as a chain of tokens, then the fixed part at the position R (a binary at
// 32). Older releases wrote the binary layout: the same fixed part and a chain of job,
// program and event-group sections. Texts are in the host's code page, binaries
// big-endian.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace PexDefinitionLayout
{
constexpr size_t kRecordLength = 80;

// The fields of the fixed part; the type decides where the body lies.
struct Body
{
    int type = 2; // 0 *STATS, 1 *PROFILE, 2 *TRACE
    int dataOrganisation = 0;
    bool wrap = false;
    int maxStorage = 500000;
    int addThreads = 0;
    int intervalMicroseconds = 200000;
    int listAllJobs = 0;
    int vary = 0;
    int jobs = 0;
    int tasks = 0;
    int instructions = 0;
    std::array<int, 8> eventCounts = {};
};

// A growing byte image of a member; untouched bytes are zeros.
class Image
{
public:
    explicit Image(int codePage) : m_codePage(codePage) {}
    void Text(size_t position, const std::string& text);
    void Binary(size_t position, int32_t value);
    void Byte(size_t position, uint8_t value);
    // A token of the chain and its separator byte; the position after both.
    size_t Token(size_t position, const std::string& text);
    // The fixed part at root for the body; the body's position.
    size_t Fixed(size_t root, const Body& body, int32_t firstSection);
    size_t Size() const { return m_bytes.size(); }
    // The image cut into records, the last one padded with zeros.
    std::vector<std::string> Records() const;

private:
    std::string m_bytes;
    int m_codePage;
};

// The body's position for a fixed part at root, by type.
size_t BodyPosition(size_t root, int type);
// The records of the text layout of an ADDPEXDFN command.
std::vector<std::string> TextMember(const std::string& command, const std::string& name, const std::string& user,
                                    const std::string& description, const Body& body, int codePage);
} // namespace PexDefinitionLayout
