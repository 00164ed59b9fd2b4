#pragma once

#include <QWidget>

namespace ostrane {

/// Plan and section of a core tube on its raft, to explain L1, L2, H and the forces G and R.
class RaftDiagram : public QWidget {
 public:
  explicit RaftDiagram(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ostrane
