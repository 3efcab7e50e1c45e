/*
 * Fills the table with zeros in one allocation and checks the index in both accessors, so a bad
 * one throws before entries_ is touched.
 */
#include "engine/t_lista.h"

#include <new>
#include <stdexcept>

#include "engine/no_memory_error.h"

TLista::TLista() {
  try {
    entries_.assign(Size, 0);
  } catch (const std::bad_alloc&) {
    throw ENincsMemoria();
  }
}

uint32_t TLista::Get(uint32_t i) const {
  if (i >= Size) throw std::out_of_range("TLista index");
  return entries_[i];
}

void TLista::Put(uint32_t i, uint32_t value) {
  if (i >= Size) throw std::out_of_range("TLista index");
  entries_[i] = value;
}
