// A program that does nothing; the tests build it with and without package notes to read them back.
int main() {
    return 0;
}
