#include "app/qt_timer_service.h"

#include <QTimer>

namespace korvalo {

QtTimerService::QtTimerService(std::function<void(const std::function<void()>&)> dispatch)
    : dispatch_(std::move(dispatch)) {}

QtTimerService::~QtTimerService() = default;

void QtTimerService::Add(TTimer& timer) {
  auto* q = new QTimer(this);
  q->setTimerType(Qt::PreciseTimer);
  q->setObjectName(QString::fromStdString(timer.Name()));
  connect(q, &QTimer::timeout, this, [this, &timer] { dispatch_([&timer] { timer.Fire(); }); });
  timers_[&timer] = q;
}

void QtTimerService::Remove(TTimer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  delete it->second;
  timers_.erase(it);
}

void QtTimerService::Start(TTimer& timer) {
  if (auto it = timers_.find(&timer); it != timers_.end()) it->second->start(timer.Interval());
}

void QtTimerService::Stop(TTimer& timer) {
  if (auto it = timers_.find(&timer); it != timers_.end()) it->second->stop();
}

}  // namespace korvalo
