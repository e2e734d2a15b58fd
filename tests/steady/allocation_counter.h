#pragma once
// Counts every allocation of the process: operator new, and malloc where no sanitizer owns it.
// Link allocation_counter.cpp into a program to count its allocations.
namespace bw::test {

unsigned long allocationCount();

}  // namespace bw::test
