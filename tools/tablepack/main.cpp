// vexar_pack_tables INPUT OUTPUT: packs one sample table (readable XML, or the plain text word
// list) into the zlib form the client loads.
#include "tablepack/TablePack.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexar_pack_tables INPUT OUTPUT\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "vexar_pack_tables: cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    const auto packed = vexar::TablePack::pack(text);
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    if (!output) {
        std::cerr << "vexar_pack_tables: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
