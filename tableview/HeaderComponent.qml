import "private" as Private

Private.AbstractHeaderComponent {
}
