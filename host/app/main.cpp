// pdhost: the drafting host stand-in's command line.
int main() { return 0; }
