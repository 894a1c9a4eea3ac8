// Replays every file of the folders given (and files given) through the
// harness, as libFuzzer does with -runs=0: for builds without libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The harness linked with this file provides this function.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

namespace {

void Rejouer(const std::filesystem::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    // The whole file is read as bytes. A file that can't be read yields no bytes and is still
    // replayed, as an empty input.
    const std::vector<char> octets{std::istreambuf_iterator<char>(fichier),
                                   std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
}

} // namespace

int main(int nombre, char** arguments) {
    std::size_t rejoues = 0;
    for (int i = 1; i < nombre; ++i) {
        const std::filesystem::path chemin = arguments[i];
        if (std::filesystem::is_directory(chemin)) {
            // Only the direct entries of a folder are replayed, not its subfolders, and
            // non-regular entries are neither replayed nor counted.
            for (const auto& element : std::filesystem::directory_iterator(chemin)) {
                if (element.is_regular_file()) {
                    Rejouer(element.path());
                    ++rejoues;
                }
            }
        } else {
            // Anything that is not a folder is replayed as a file.
            Rejouer(chemin);
            ++rejoues;
        }
    }
    std::printf("%zu inputs replayed\n", rejoues);
    return 0;
}
