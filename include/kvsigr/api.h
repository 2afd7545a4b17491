#ifndef KVSIGR_API_H
#define KVSIGR_API_H

/* Marks the functions that the library exports. */
#if defined(KVSIGR_STATIC)
#define KVSIGR_API
#elif !defined(_WIN32)
#define KVSIGR_API __attribute__((visibility("default")))
#elif defined(KVSIGR_BUILDING)
#define KVSIGR_API __declspec(dllexport)
#else
#define KVSIGR_API __declspec(dllimport)
#endif

#endif
