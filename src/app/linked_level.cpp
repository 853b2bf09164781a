// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/linked_level.h"

#include <QDir>
#include <QFileInfo>
#include <variant>

#include "game/level_link.h"

namespace korvalo {

// Decodes a level link, writes its level to a temporary file and puts that file's path into the
// arguments, which change only after every step has worked. Arguments without a link count as
// success and stay as they are.
bool LinkedLevel::Resolve(std::vector<std::string>& args, std::string& why) {
  if (args.size() < 2 || args[0] != "T" || !LooksLikeLevelLink(args[1]) ||
      QFileInfo::exists(QString::fromStdString(args[1])))
    return true;
  const auto decoded = DecodeLevelLink(args[1]);
  if (const auto* fault = std::get_if<LevelLinkFault>(&decoded)) {
    why = LevelLinkFaultText(*fault);
    return false;
  }
  auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/korvalo2-link-XXXXXX.kvl");
  const std::string text = LevelFileText(std::get<std::vector<std::string>>(decoded));
  // Without the flush, bytes could still sit in the buffer when the level is read through its
  // path.
  if (!file->open() || file->write(text.data(), static_cast<qint64>(text.size())) !=
                           static_cast<qint64>(text.size()) || !file->flush()) {
    why = "Der Level des Links lässt sich nicht ablegen: " + file->errorString().toStdString();
    return false;
  }
  args[1] = file->fileName().toStdString();
  // QTemporaryFile deletes its file on destruction, so the member must hold it or the path in
  // `args` would lead nowhere.
  file_ = std::move(file);
  return true;
}

}  // namespace korvalo
