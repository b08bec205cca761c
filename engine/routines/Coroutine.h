#pragma once
// The one place that knows where the coroutine support lives: the standard header, or the
// experimental one of older standard libraries (the web toolchain's).
#if __has_include(<coroutine>) && !defined(ENGINE_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::co
#endif
