#pragma once

#include <QObject>
#include <functional>
#include <unordered_map>

#include "platform/timer.h"

class QTimer;

namespace korvalo {

// Runs the game's timers on precise QTimers. Each tick goes through `dispatch`, the event
// boundary. Qt never re-enters the handler of a timer whose tick is still running.
class QtTimerService : public QObject, public TimerService {
 public:
  explicit QtTimerService(std::function<void(const std::function<void()>&)> dispatch);
  ~QtTimerService() override;

  void Add(TTimer& timer) override;
  void Remove(TTimer& timer) override;
  void Start(TTimer& timer) override;
  void Stop(TTimer& timer) override;

 private:
  std::function<void(const std::function<void()>&)> dispatch_;
  std::unordered_map<const TTimer*, QTimer*> timers_;
};

}  // namespace korvalo
