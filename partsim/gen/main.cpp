// partsim-gen: writes the state folder of the simulated partitions.
//   partsim-gen --state FOLDER [--seed N] [--user NAME] [--halvos NAME]
// --halvos names the console's Halvos partition (a demo names it after its host).
#include "PartitionState.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string state;
    int seed = 1;
    const char* envUser = std::getenv("USER");
    std::string user = envUser ? envUser : "vantrel";
    std::string halvos;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp(argv[i], "--state") == 0)
            state = argv[i + 1];
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--user") == 0)
            user = argv[i + 1];
        else if (std::strcmp(argv[i], "--halvos") == 0)
            halvos = argv[i + 1];
    }
    if (state.empty())
    {
        std::fprintf(stderr, "usage: partsim-gen --state FOLDER [--seed N] [--user NAME] [--halvos NAME]\n");
        return 2;
    }
    std::string error;
    if (!partsim::Generate(state, seed, user, &error, halvos))
    {
        std::fprintf(stderr, "partsim-gen: %s\n", error.c_str());
        return 1;
    }
    for (const partsim::SystemState& system : partsim::SystemsOfSeed(seed, user))
        std::printf("%s %s\n", system.name.c_str(), system.type.c_str());
    return 0;
}
