#include "app/qt_timer_service.h"

#include <QTimer>
#include <cinttypes>

#include "app/startup_clock.h"

namespace korvalo {

QtTimerService::QtTimerService(std::function<void(const std::function<void()>&)> dispatch)
    : dispatch_(std::move(dispatch)) {}

QtTimerService::~QtTimerService() = default;

void QtTimerService::Add(TTimer& timer) {
  auto* q = new QTimer(this);
  q->setTimerType(Qt::PreciseTimer);
  q->setObjectName(QString::fromStdString(timer.Name()));
  connect(q, &QTimer::timeout, this, [this, &timer] {
    if (std::FILE* log = PerfLog()) RecordTick(log, timer);
    dispatch_([&timer] { timer.Fire(); });
  });
  timers_[&timer] = {q, 0};
}

void QtTimerService::Remove(TTimer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  delete it->second.timer;
  timers_.erase(it);
}

void QtTimerService::Start(TTimer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  it->second.timer->start(timer.Interval());
  it->second.startedUs = BootTimeMicroseconds();
}

void QtTimerService::Stop(TTimer& timer) {
  if (auto it = timers_.find(&timer); it != timers_.end()) it->second.timer->stop();
}

void QtTimerService::RecordTick(std::FILE* log, const TTimer& timer) const {
  const auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  const std::int64_t now = BootTimeMicroseconds();
  const std::int64_t interval = std::int64_t{timer.Interval()} * 1000;
  const std::int64_t sinceStart = now - it->second.startedUs;
  const std::int64_t late = interval > 0 ? sinceStart % interval : 0;
  std::fprintf(log, "tick %s %" PRId64 " %" PRId64 "\n", timer.Name().c_str(), now, late);
}

}  // namespace korvalo
