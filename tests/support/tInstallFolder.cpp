/*
 * Gives a test a temporary folder that holds a small fake image for each model in a table, and
 * makes the library's Path setting point there. Both the location on disk and the expected bytes
 * come from that one table, so a test can compare what reached a board with imageOf. The
 * destructor deletes the folder with its contents.
 */
#include "tests/support/tInstallFolder.h"

#include <fstream>
#include <map>
#include <random>

namespace {

namespace fs = std::filesystem;

const std::map<std::string_view, std::string_view> kImageOfModel = {
    {"PXI-8311", "kv8311/pxi8311.cfg"},     {"PXI-8311eKZ", "kv8311/pxi8311.cfg"},
    {"PXI-8311TEDS", "kv8311/pxi8311.cfg"}, {"PXI-8311eKZTEDS", "kv8311/pxi8311.cfg"},
    {"PCI-8311", "kv8311/pci8311.cfg"},     {"PXI-8312", "kv8312/pxi8312.cfg"},
    {"PXI-8312eKZ", "kv8312/pxi8312.cfg"},  {"PCI-8312", "kv8312/pci8312.cfg"},
    {"PXI-8315", "kv8312/pxi8312.cfg"},     {"PXI-8345", "kv8348/pxi8348.cfg"},
    {"PXI-8346", "kv8348/pxi8348.cfg"},     {"PXI-8348", "kv8348/pxi8348.cfg"},
    {"PXIe-8346", "kv8348/pxie8348.cfg"},   {"PXIe-8348", "kv8348/pxie8348.cfg"},
    {"PXIe-8347", "kv8348/pxie8348.cfg"},   {"PXIe-8349", "kv8348/pxie8348.cfg"},
    {"PXIe-8342", "kv8348/pxie8348.cfg"},   {"USB-8301", "kv830x/usb8301.cfg"},
    {"USB-8302", "kv830x/usb8302.cfg"}};

}  // namespace

// The folder is declared before the setting, so its random name is complete when the setting
// copies it.
tInstallFolder::tInstallFolder()
    : folder(fs::temp_directory_path() / ("kvsigru-" + std::to_string(std::random_device()()))),
      setting_("Path", folder.string() + "/") {
  // Models that share an image write the same bytes to the same file again.
  for (const auto& [model, name] : kImageOfModel) {
    fs::create_directories(pathOf(model).parent_path());
    const nKVEMU100::tBytes bytes = imageOf(model);
    std::ofstream(pathOf(model), std::ios::binary) << std::string(bytes.begin(), bytes.end());
  }
}

tInstallFolder::~tInstallFolder() { fs::remove_all(folder); }

// A model outside the table makes at() throw std::out_of_range.
fs::path tInstallFolder::pathOf(std::string_view model) const { return folder / "fpgaFiles" / kImageOfModel.at(model); }

// The image's own name, after bytes that a file in text mode would lose.
nKVEMU100::tBytes tInstallFolder::imageOf(std::string_view model) {
  const std::string_view name = kImageOfModel.at(model);
  nKVEMU100::tBytes bytes{0x00, 0x0D, 0x0A, 0x1A, 0xFF};
  bytes.insert(bytes.end(), name.begin(), name.end());
  return bytes;
}
