// scp's remote end on a partition's file tree: "scp -t PATH" takes files the client
// sends, "scp -f PATH" sends one file, over the session's streams with the protocol's
// one-byte answers. Paths stay inside the tree; no directories are sent or taken. On a
// host, /QSYS.LIB paths are the library file system's (see HostLibraryPath).
#include "ShellInterpreter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace partsim
{
namespace
{
bool WriteAll(int descriptor, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t written = write(descriptor, data + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

bool WriteText(int descriptor, const std::string& text)
{
    return WriteAll(descriptor, text.data(), text.size());
}

bool ReadByte(int descriptor, char& byte)
{
    for (;;)
    {
        const ssize_t got = read(descriptor, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        return got == 1;
    }
}

bool ReadLine(int descriptor, std::string& line)
{
    line.clear();
    char byte = 0;
    while (ReadByte(descriptor, byte))
    {
        if (byte == '\n')
            return true;
        line += byte;
    }
    return false;
}

// The protocol's refusal: a 1 byte, then the text and a line feed.
int Refuse(int output, const std::string& text)
{
    WriteText(output, std::string(1, '\1') + "scp: " + text + "\n");
    return 1;
}

// The client's answer to what was sent: true for 0; a warning or error ends the run.
bool Answered(int input)
{
    char byte = 1;
    if (!ReadByte(input, byte))
        return false;
    if (byte == 0)
        return true;
    std::string text;
    ReadLine(input, text);
    return false;
}

// A host's library file system as its SSH service shows it: names in any case, and a save
// file written as NAME.FILE is the library's NAME.SAVF.
std::string HostLibraryPath(const std::string& path)
{
    std::string upper = path;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper.rfind("/QSYS.LIB/", 0) != 0)
        return path;
    const std::string file = ".FILE";
    if (upper.size() > file.size() && upper.compare(upper.size() - file.size(), file.size(), file) == 0)
        upper.replace(upper.size() - file.size(), file.size(), ".SAVF");
    return upper;
}
} // namespace

int ShellInterpreter::RunScp(const std::string& line, int input, int output)
{
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != "scp")
        return -1;
    bool sink = false;
    bool source = false;
    std::string target;
    while (words >> word)
    {
        if (word == "-t")
            sink = true;
        else if (word == "-f")
            source = true;
        else if (word == "-r")
            return Refuse(output, "directories are not copied here");
        else if (word == "--" || word == "-v" || word == "-p" || word == "-d")
            continue;
        else
        {
            // The rest of the line is the path, as the client wrote it (quotes removed).
            std::string rest;
            std::getline(words, rest);
            target = word + rest;
            break;
        }
    }
    if (sink == source || target.empty())
        return Refuse(output, "usage: scp -t|-f PATH");
    if (target.size() >= 2 && (target.front() == '"' || target.front() == '\'') && target.back() == target.front())
        target = target.substr(1, target.size() - 2);
    if (m_system.type == "Halvos")
        target = HostLibraryPath(target);
    ShellWord path;
    path.text = target;
    fs::path real;
    std::string errors;
    std::string shown;
    if (!Path("scp", path, real, errors, &shown))
        return Refuse(output, errors.substr(5, errors.size() > 6 ? errors.size() - 6 : 0));

    if (source)
    {
        char ready = 1;
        if (!ReadByte(input, ready) || ready != 0)
            return 1;
        std::error_code failure;
        if (!fs::is_regular_file(real, failure))
            return Refuse(output, target + ": No such file or directory");
        std::ifstream file(real, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const std::string data = bytes.str();
        char header[64];
        std::snprintf(header, sizeof header, "C0644 %zu ", data.size());
        if (!WriteText(output, header + real.filename().string() + "\n") || !Answered(input))
            return 1;
        if (!WriteText(output, data) || !WriteAll(output, "", 1) || !Answered(input))
            return 1;
        return 0;
    }

    // The sink: ready, then each "C" line with its bytes; "T" and "E" lines only answered.
    std::error_code failure;
    const bool folder = fs::is_directory(real, failure);
    if (!WriteAll(output, "", 1))
        return 1;
    int status = 0;
    std::string header;
    while (ReadLine(input, header))
    {
        if (header.empty())
            continue;
        if (header[0] == 'T' || header[0] == 'E')
        {
            WriteAll(output, "", 1);
            continue;
        }
        if (header[0] == 'D')
            return Refuse(output, "directories are not copied here");
        if (header[0] != 'C')
            return Refuse(output, "protocol error: " + header);
        std::istringstream fields(header.substr(1));
        std::string mode;
        unsigned long long size = 0;
        std::string name;
        fields >> mode >> size;
        std::getline(fields, name);
        if (!name.empty() && name[0] == ' ')
            name.erase(0, 1);
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
            return Refuse(output, "protocol error: bad file name");
        const fs::path destination = folder ? real / name : real;
        std::ofstream file(destination, std::ios::binary | std::ios::trunc);
        const bool open = file.is_open();
        if (!WriteAll(output, "", 1))
            return 1;
        std::string buffer(65536, '\0');
        for (unsigned long long left = size; left > 0;)
        {
            const size_t want = static_cast<size_t>(std::min<unsigned long long>(left, buffer.size()));
            const ssize_t got = read(input, buffer.data(), want);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return 1;
            if (open)
                file.write(buffer.data(), got);
            left -= static_cast<unsigned long long>(got);
        }
        char end = 1;
        if (!ReadByte(input, end))
            return 1;
        file.close();
        if (!open || !file)
        {
            Refuse(output, shown + (folder ? "/" + name : std::string()) + ": Permission denied");
            status = 1;
            continue;
        }
        WriteAll(output, "", 1);
    }
    return status;
}
} // namespace partsim
