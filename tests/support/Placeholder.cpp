namespace velmora_test {}
