#pragma once

#include <QObject>
#include <cstdint>
#include <cstdio>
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
  struct Running {
    QTimer* timer;
    std::int64_t startedUs;  // boot-time clock at the last start, for the lateness of ticks
  };
  // For bench/measure: when the tick came and how late it is against the timer's ideal beat.
  void RecordTick(std::FILE* log, const TTimer& timer) const;

  std::function<void(const std::function<void()>&)> dispatch_;
  std::unordered_map<const TTimer*, Running> timers_;
};

}  // namespace korvalo
