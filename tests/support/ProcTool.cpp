// A child program for the process tests. It appends its folder and arguments, one a
// line and a line "<end>" after them, to the file named by $VANTREL_PROCTOOL_RECORD
// when that is set, then acts on its first argument:
//   exit <code>        ends with that code
//   spew <bytes>       writes that many bytes to standard output and as many to
//                      standard error, in alternating pieces, then ends with 3
//   sleep <ms>         waits that long, then ends with 0
// and ends with 0 for anything else.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (const char* record = std::getenv("VANTREL_PROCTOOL_RECORD"))
    {
        if (std::FILE* file = std::fopen(record, "a"))
        {
            char folder[4096] = {};
            std::fprintf(file, "%s\n", ::getcwd(folder, sizeof folder) ? folder : "?");
            for (int i = 1; i < argc; ++i)
                std::fprintf(file, "%s\n", argv[i]);
            std::fprintf(file, "<end>\n");
            std::fclose(file);
        }
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    const long value = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
    if (mode == "exit")
        return static_cast<int>(value);
    if (mode == "spew")
    {
        std::string piece(1000, 'o');
        std::string errorPiece(1000, 'e');
        for (long written = 0; written < value; written += 1000)
        {
            const size_t size = static_cast<size_t>(std::min<long>(1000, value - written));
            if (::write(STDOUT_FILENO, piece.data(), size) < 0 || ::write(STDERR_FILENO, errorPiece.data(), size) < 0)
                return 9;
        }
        return 3;
    }
    if (mode == "sleep")
        std::this_thread::sleep_for(std::chrono::milliseconds(value));
    return 0;
}
