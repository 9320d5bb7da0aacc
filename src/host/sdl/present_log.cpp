/*
 * Collects times in memory while the window runs and writes them out in the destructor, so file
 * output does not disturb the timings. Queue times mirror the key queue, first in, first out.
 */
#include "host/sdl/present_log.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <utility>

namespace halfstep {
namespace {

// The clock other programs see as monotonic, so a benchmark can line its own times up.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<PresentLog> PresentLog::FromEnvironment() {
  const char* path = std::getenv("HALFSTEP_PRESENT_LOG");
  if (path == nullptr || *path == '\0') return nullptr;
  return std::make_unique<PresentLog>(path);
}

PresentLog::PresentLog(std::filesystem::path path) : path_(std::move(path)) {
  // Room for 65536 frames before the vector has to reallocate in mid-run.
  frames_.reserve(1 << 16);
}

PresentLog::~PresentLog() {
  std::ofstream out(path_, std::ios::trunc);
  out << std::fixed << std::setprecision(6);
  for (double at : frames_) out << "frame " << at << '\n';
  for (const Answer& answer : answers_)
    out << "key " << answer.shownAt << ' ' << answer.waited << '\n';
  // Checked once after the writes, since a failed open also leaves the stream in a failed state.
  if (!out) std::cerr << "halfstep: cannot write the present log " << path_ << '\n';
}

void PresentLog::KeyQueued() { queuedAt_.push_back(Now()); }

void PresentLog::KeyTaken() {
  if (queuedAt_.empty()) return;
  // Later keys do not replace the first: keys queued at 10.00 and 10.02 and answered by a frame at
  // 10.05 log one wait of 0.05.
  if (!oldestTakenAt_) oldestTakenAt_ = queuedAt_.front();
  queuedAt_.pop_front();
}

void PresentLog::FramePresented() {
  const double now = Now();
  frames_.push_back(now);
  if (oldestTakenAt_) answers_.push_back({now, now - *oldestTakenAt_});
  oldestTakenAt_.reset();
}

}  // namespace halfstep
