#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace glimforge {

// The names of the plain files of one directory, as the destination check listed them.
class PlainFileList : public QListWidget {
    Q_OBJECT

public:
    explicit PlainFileList(QWidget* parent = nullptr);

    void SetFiles(const std::vector<std::string>& names);
};

}  // namespace glimforge
