#pragma once

#include "windows/button/button.hpp"

namespace qel {

/// An entry in one of the file dialog's lists: a drive, a folder or a file, with the picture of its kind.
class QelDirectoryItem : public QelButton {
public:
    // The kinds. Their case does not matter, and any other name means a file.
    static constexpr const QelIChar* parentDirectory = "parentDirectory";
    static constexpr const QelIChar* childDirectory = "childDirectory";
    static constexpr const QelIChar* currentDirectory = "currentDirectory";
    static constexpr const QelIChar* hardDrive = "hardDrive";
    static constexpr const QelIChar* networkDrive = "networkDrive";
    static constexpr const QelIChar* floppyDrive = "floppyDrive";
    static constexpr const QelIChar* file = "file";

    /// It is indented by a cell for each level.
    QelDirectoryItem(const QelIChar* text, const QelIChar* kind, int level = 0);
    QelDirectoryItem(const QelDirectoryItem& other) = default;

    [[nodiscard]] QelDirectoryItem* Duplicate() const override { return new QelDirectoryItem(*this); }

    int Level() const { return level; }
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

protected:
    int level;
};

} // namespace qel
