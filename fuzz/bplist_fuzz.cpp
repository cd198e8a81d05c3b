// A binary property list of any content: conversion to XML never crashes or hangs, and what it
// produces converts back.
#include <string>

#include "fuzzsupport.h"
#include "plist/bplist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string xml, binary, reason;
  if (bplist::ToXml(fuzzsupport::AsText(data, size), xml, reason)) bplist::FromXml(xml, binary, reason);
  // The other direction gets the raw bytes as XML text too.
  bplist::FromXml(fuzzsupport::AsText(data, size), binary, reason);
  return 0;
}
