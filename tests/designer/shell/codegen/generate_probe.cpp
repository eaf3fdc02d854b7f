// A program that the code-generation tests run in a process of its own, so that they can cut it short.
//
//   generate_probe <generation>   writes the three files of that generation, 1 or 2, into the current directory
//   generate_probe alternate      says "generating", then writes those of generation 1 and 2 in turn until stopped

#include "designer/protocol/designer_persistence.hpp"
#include "designer/shell/codegen/code_generator.hpp"
#include "host/system/environment.hpp"

#include <cstdio>
#include <string>

namespace {

using namespace qel;
using namespace qel::designer;

/// Long enough that each file takes a while to write.
constexpr std::size_t persistNameLength = 200'000;

bool Generate(QelStorage& resources, int generation)
{
    QelDesignerStorage file;
    DesignerApplicationData settings{"demo", nullptr, "demo.vdf"};
    settings.Set(setting::windows, "Main");
    std::string persistName = "Persist" + std::to_string(generation);
    persistName.resize(persistNameLength, 'x');
    settings.Set(setting::persistName, persistName.c_str());
    return CodeGenerator(settings, file, resources).GenerateCode() == CodeGenerator::Result::Done;
}

} // namespace

int main(int argc, char* argv[])
{
    QelStorage resources((host::ProgramDirectory() + "/velform.vdf").c_str(), FILE_READ);
    const std::string command = argc == 2 ? argv[1] : "";
    if (command == "1" || command == "2")
        return Generate(resources, std::stoi(command)) ? 0 : 1;
    if (command == "alternate") {
        std::printf("generating\n");
        std::fflush(stdout);
        for (int generation = 1;; generation = 3 - generation) {
            if (!Generate(resources, generation))
                return 1;
        }
    }
    std::fprintf(stderr, "usage: generate_probe 1 | 2 | alternate\n");
    return 2;
}
