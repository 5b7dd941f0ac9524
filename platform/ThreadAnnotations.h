// Clang's thread-safety attributes: which lock guards a member, and which
// locks a function needs, takes or lets go. The clang build of test.sh runs
// with -Wthread-safety -Werror, so a guarded member touched without its lock
// stops the build. Other compilers see nothing.
#pragma once

#if defined(__clang__)
#define CAROMIX_THREAD_ATTRIBUTE(x) __attribute__((x))
#else
#define CAROMIX_THREAD_ATTRIBUTE(x)
#endif

#define CAPABILITY(x) CAROMIX_THREAD_ATTRIBUTE(capability(x))
#define SCOPED_CAPABILITY CAROMIX_THREAD_ATTRIBUTE(scoped_lockable)
#define GUARDED_BY(x) CAROMIX_THREAD_ATTRIBUTE(guarded_by(x))
#define PT_GUARDED_BY(x) CAROMIX_THREAD_ATTRIBUTE(pt_guarded_by(x))
#define REQUIRES(...) CAROMIX_THREAD_ATTRIBUTE(requires_capability(__VA_ARGS__))
#define ACQUIRE(...) CAROMIX_THREAD_ATTRIBUTE(acquire_capability(__VA_ARGS__))
#define RELEASE(...) CAROMIX_THREAD_ATTRIBUTE(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) CAROMIX_THREAD_ATTRIBUTE(try_acquire_capability(__VA_ARGS__))
#define EXCLUDES(...) CAROMIX_THREAD_ATTRIBUTE(locks_excluded(__VA_ARGS__))
#define RETURN_CAPABILITY(x) CAROMIX_THREAD_ATTRIBUTE(lock_returned(x))
#define NO_THREAD_SAFETY_ANALYSIS CAROMIX_THREAD_ATTRIBUTE(no_thread_safety_analysis)
