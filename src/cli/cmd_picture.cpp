// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 picture FILE.bmp [-o OUT.json]
#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <span>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "core/files/AtomicFile.h"
#include "render/PictureImport.h"

namespace pv570::cli {

Command PictureCommand() {
  struct Options {
    CLI::App* sub = nullptr;
    std::string in;
    std::optional<std::string> out;
    bool force = false;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand(
        "picture", msg::kHelpPicture.str());
    o->sub->add_option("FILE", o->in, msg::kHelpPictureFile.str())->required();
    o->sub->add_option("-o,--output", o->out, msg::kHelpPictureOut.str());
    o->sub->add_flag("--force", o->force, msg::kHelpPictureForce.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    // Only a file output is checked. Output to standard output needs no check.
    if (o->out) {
      if (Status st = CheckOutput(*o->out, {o->in}, OutputKind::Derived, o->force); !st) return Fail(st.error());
    }
    // A picture has no PLC address, so the protocol's defaults do not matter.
    auto picture = ImportPicture(o->in, ProtocolProfile{}, Point{0, 0});
    if (!picture) return Fail(o->in + ": " + picture.error());
    Json j;
    // The class name is set first. ToJson then adds the picture's own fields to the same object.
    j["class"] = (*picture)->ClassName();
    (*picture)->ToJson(j);
    // Indented by two spaces and ended with a newline, the same text for both destinations.
    const std::string text = j.dump(2) + "\n";
    if (!o->out) {
      std::cout << text;
      return kExitOk;
    }
    // The span views the string's bytes in place, so text must stay alive until the write returns.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (Status st = WriteFileAtomically(*o->out, bytes); !st) return Fail(st.error());
    std::cout << msg::Wrote(*o->out) << "\n";
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
